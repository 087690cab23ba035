#pragma once

// How wide the preview beside the pages is on a screen whose free width is `availableWidth`:
// as wide as the screen leaves beside the 800 pixels of the pages, within sensible bounds.
int previewPanelWidth(int availableWidth);
