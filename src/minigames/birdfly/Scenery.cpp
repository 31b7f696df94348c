/*
 * Builds two rows of background pieces, clouds and ground, and reuses them as the flight goes on.
 * Each row remembers where its last piece stands, and a piece that has left the window is put
 * beyond that.
 */
#include "minigames/birdfly/Scenery.h"

#include "minigames/shell/PlayField.h"

namespace sweetshop::birdfly {
namespace {

constexpr auto kCloud = "yun%d.png";
constexpr auto kGroundPiece = "bj%d.png";
constexpr int kPicturesOfARow = 3;

constexpr float kWidth = kMiniGameSizeDevice.width;
constexpr float kHeight = kMiniGameSizeDevice.height;

}  // namespace

Scenery::Scenery() {
  addRow(
      {.pictures = kCloud, .firstPicture = 1, .anchor = kCentre, .lowest = 0.4F * kHeight, .highest = 0.6F * kHeight});
  addRow({.pictures = kGroundPiece, .firstPicture = 3, .anchor = kBottomCentre, .lowest = 0, .highest = 0});
}

void Scenery::addRow(Row row) {
  row.lastX = 0.2F * kWidth;
  for (int count = createRandomInt(3, 5); count > 0; --count) {
    // Clouds draw from pictures 1 to 3, ground pieces from 3 to 5.
    const int number = row.firstPicture + createRandomInt(0, kPicturesOfARow - 1);
    Sprite* piece = place(this, MiniGameUtil::getBirdFlyPath(format(row.pictures, number)), {.anchor = row.anchor});
    row.append(piece, randomWhole(0.3F * kWidth, 0.8F * kWidth));
    row.pieces.emplace_back(piece);
  }
  rows_.push_back(std::move(row));
}

void Scenery::recycle() {
  for (Row& row : rows_) {
    for (Sprite* piece : row.pieces) {
      // The world box counts the camera's movement, which the piece's own position does not.
      if (piece->worldBox().right() < 0) row.append(piece, randomWhole(kWidth / 2, kWidth));
    }
  }
}

void Scenery::Row::append(Node* piece, float gap) {
  lastX += gap;
  piece->setPosition({lastX, randomWhole(lowest, highest)});
}

}  // namespace sweetshop::birdfly
