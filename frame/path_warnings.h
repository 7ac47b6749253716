// Qt's warnings about the folders the environment names, such as
// "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ...", come again at
// every lookup of such a folder: Qt's own start-up looks once, and the
// program's lookups would repeat the very same line on stderr, which is the
// channel of a batch run.
#pragma once

#include <QtGlobal>

// From now on each of those warnings goes out the first time only; every
// other message goes on to the handler that was in force. Returns that
// handler.
QtMessageHandler SayPathWarningsOnce();
