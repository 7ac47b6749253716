// Every question and message of the program: one modal box with one of three
// button sets, answered with a modal-result number (1 OK, 2 Cancel, 6 Yes, 7 No).
#pragma once

#include "frame/modal.h"

#include <string>

// The text is in code page 1252. In German every box is a confirmation titled
// "Bestätigung" with German buttons, whatever type was asked; in English it is
// the platform's message box of the given type with its standard buttons.
int MessageBox(const std::string &text, int type, int buttons);

// The request MessageBox hands to the modal driver (exposed for the look of it).
MessageRequest MessageBoxRequest(const std::string &text, int type, int buttons);
