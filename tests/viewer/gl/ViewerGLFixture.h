#pragma once
// A shown drawing panel with the viewer's context, DevIL started and the
// initial GL state set, and a way to read back the frame presented.

#include "../ViewerFakes.h"
#include "viewer/RenderContext.h"
#include "viewer/RenderGLPanel.h"
#include "viewer/ViewerState.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

class ViewerGLTest : public testing::Test {
protected:
    static constexpr int Size = 64;

    void SetUp() override;
    void TearDown() override;

    // Draws one frame as the frame timer does and reads back what it showed.
    QImage Frame();

    TViewerState state;
    std::unique_ptr<TRenderGLPanel> panel;
    TRenderContext context;
    FakeReaderUi ui;
};

// Colours within tolerance steps per channel (DXT1 keeps 5 or 6 bits).
bool SameColour(QRgb a, QRgb b, int tolerance = 1);
QRgb GridColour();
// How many pixels of the image have the colour.
int CountColour(const QImage &image, QRgb colour, int tolerance = 1);
