/*
 * Preview width is free width minus 840 pixels, clamped to 360–640: 1920 gives 1080, so 640.
 */
#include "PreviewPlacement.h"

#include <algorithm>

namespace {
constexpr int kPagesWidth = 800;
constexpr int kSpareWidth = 40; // window frame and spacing
constexpr int kSmallest = 360;
constexpr int kLargest = 640;
} // namespace

int previewPanelWidth(int availableWidth)
{
    return std::clamp(availableWidth - kPagesWidth - kSpareWidth, kSmallest, kLargest);
}
