// The batch conversion of the command line: a file turned into plain text,
// HTML or clipboard content without a window.
#pragma once

#include "frame/program_start.h"

#include <QString>
#include <QStringList>

class TWordstarEditor;

// The command line (program name first). NotBatch when the first argument is
// no batch switch or the input is missing; the program then starts normally.
BatchOutcome BatchConvert(TWordstarEditor *Editor, const QStringList &Arguments);

// The name of a batch output beside Input: the extension of the file name
// (a dot in a folder name is no extension) replaced by Extension.
QString BatchOutputName(const QString &Input, const QString &Extension);
