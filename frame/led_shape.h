// The round status lamp of the macro windows: a small widget painting an
// ellipse in its brush colour, and the three ways the program lights it.
#pragma once

#include "frame/colors.h"

#include <QWidget>

class LedShape : public QWidget {
    Q_OBJECT
public:
    explicit LedShape(QWidget *parent = nullptr);

    TColor brushColor() const { return brushColor_; }
    void setBrushColor(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor brushColor_ = 0xFFFFFF;
};

// Remembers the lamp's colour in `saved`, then dims it (mixed with black).
void ShapeLedOff(LedShape &shape, TColor &saved);
void ShapeLedRed(LedShape &shape);
// The colour mixed with black.
void ShapeLedDim(LedShape &shape, TColor color);
