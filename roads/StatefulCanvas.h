#pragma once

#include "Canvas.h"

namespace drevanto {

// The pen, brush and size that every concrete canvas keeps alike; only the
// three drawing operations are left to it.
class StatefulCanvas : public Canvas {
public:
    StatefulCanvas(int width, int height) : width_(width), height_(height) {}

    void SetPenColor(Color color) override { pen_ = color; }
    Color PenColor() const override { return pen_; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    int PenWidth() const override { return penWidth_; }
    void SetBrushColor(Color color) override { brush_ = color; }

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Only a picture can change its size; the drawing itself never does.
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

protected:
    Color BrushColor() const { return brush_; }

private:
    int width_;
    int height_;
    Color pen_ = kBlack;
    int penWidth_ = 1;
    Color brush_ = kWhite;
};

}  // namespace drevanto
