// Messages of the editor control, in the user's language.
#pragma once

#include <string>

// "Line would be too long." (code page 1252)
std::string LineTooLongMessage();

// "3 not replaced: Line would be too long." (code page 1252)
std::string NotReplacedMessage(int Count);
