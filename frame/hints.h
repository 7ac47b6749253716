// Whether hints (tooltips) show: per control, and for the whole program (the
// user can switch all hints off). A control whose hint is switched off keeps
// its text but shows nothing.
#pragma once

class QWidget;

void SetShowHint(QWidget *control, bool show);
bool ShowHint(const QWidget *control);

void SetApplicationShowHint(bool show);
bool ApplicationShowHint();
