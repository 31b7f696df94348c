#pragma once

// Asks the player for a rating, above every screen, until they have given three stars or more.
namespace sweetshop::lq::RatingBarService {

// Nothing happens while the remote configuration has no rating page, or while the dialog is open.
void showRating(float delay);
void showRating(bool notRatedYet, float delay);
void closeRating();

// True until the player has given three stars or more.
bool isNotNow();
void setRated();

}  // namespace sweetshop::lq::RatingBarService
