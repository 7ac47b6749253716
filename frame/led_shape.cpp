/*
 * A round lamp widget holding one brush colour, repainted only when that colour changes;
 * ShapeLedOff saves the old colour so the caller can put it back later.
 */
#include "frame/led_shape.h"

#include <QPainter>

LedShape::LedShape(QWidget *parent) : QWidget(parent) {}

void LedShape::setBrushColor(TColor color)
{
    if (color == brushColor_)
        return;
    brushColor_ = color;
    update();
}

void LedShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(brushColor_));
    // The rect is shrunk by one pixel so the outline's right and bottom edges stay inside the
    // widget.
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

void ShapeLedOff(LedShape &shape, TColor &saved)
{
    saved = shape.brushColor();
    shape.setBrushColor(MixColors(saved, 0));
}

void ShapeLedRed(LedShape &shape)
{
    shape.setBrushColor(0x0000FF);
}

void ShapeLedDim(LedShape &shape, TColor color)
{
    shape.setBrushColor(MixColors(color, 0));
}
