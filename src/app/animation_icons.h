#pragma once
// The 15 frames of the minimised main window's icon: a book whose bookmark circles round.

#include <QIcon>
#include <vector>

namespace litdex {

inline constexpr int kAnimationFrames = 15;

// Draws the frames once; frame 0 is also the program's icon.
const std::vector<QIcon>& AnimationIcons();

}  // namespace litdex
