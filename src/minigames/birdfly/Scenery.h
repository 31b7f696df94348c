#pragma once

#include <vector>

#include "engine/Engine.h"

namespace sweetshop::birdfly {

// The clouds, trees and houses far behind the bird.
class Scenery : public Node {
 public:
  static Scenery* create() { return make<Scenery>(); }

  Scenery();

  // Whatever has left the window on the left goes to the far end of its row.
  void recycle();

 private:
  struct Row {
    const char* pictures;
    int firstPicture;
    Vec2 anchor;
    float lowest;
    float highest;
    float lastX = 0;
    std::vector<Ref<Sprite>> pieces;

    void append(Node* piece, float gap);
  };

  void addRow(Row row);

  std::vector<Row> rows_;
};

}  // namespace sweetshop::birdfly
