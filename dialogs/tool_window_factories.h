// The program body hands the editor's registry a factory for each tool
// window of this library; a launcher makes its window on first use.
#pragma once

#include "wordstar/tool_windows.h"

void InstallToolWindowFactories(ToolWindowRegistry &Registry = ToolWindows());
