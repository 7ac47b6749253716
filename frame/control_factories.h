// Standard controls created and placed in code. Positions are measured from
// the bottom of the parent's client area (y grows upwards): a control with
// bottom 10 and height 30 in a client area 310 high sits at top 270.
// Inside a group box the client area lies within the frame, below its title.
#pragma once

#include "frame/bit_button.h"

#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRect;
class QWidget;
class TRadioGroup;

// Combo box styles: 0 a drop-down with an editable text, 1 a plain list.
enum TComboBoxStyle : int { csDropDown = 0, csDropDownList = 1 };

QLabel *InsertLabel(QWidget *parent, int left, int bottom, int width, int height, const QString &caption);
QGroupBox *InsertGroupBox(QWidget *parent, int left, int bottom, int width, int height,
                          const QString &caption);
TRadioGroup *InsertRadioGroup(QWidget *parent, int left, int bottom, int width, int height,
                              const QString &caption);
QComboBox *InsertComboBox(QWidget *parent, int left, int bottom, int width, int height, int style);
// The hint is code page 1252 text (see SetHintText).
QCheckBox *InsertCheckBox(QWidget *parent, int left, int bottom, int width, int height,
                          const QString &caption, const std::string &hint);
// The caption given wins over the kind's own.
TBitBtn *InsertBitBtn(QWidget *parent, int left, int bottom, int width, int height, TBitBtnKind kind,
                      const QString &caption, const std::string &hint);

// Top := base - bottom - height; the base is the parent's client height, or
// the screen height for a control without a parent.
void SetBottom(QWidget *control, int bottom);
// The same with all four bounds. A window is placed on the screen; a control
// that is neither a window nor has a parent is left alone, with a beep.
void PlaceControl(QWidget *control, int left, int bottom, int width, int height);
// Bounds in the parent's client area, measured from its top.
void PlaceControlTopDown(QWidget *control, int left, int top, int width, int height);

// The parent's client area in its own coordinates (inside a group box's frame
// and below its title).
QRect ClientRectOf(const QWidget *parent);
