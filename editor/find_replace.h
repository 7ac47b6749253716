// Search settings of a view: what the find and replace dialogs collect and
// what search again (^L) repeats.
#pragma once

#include "editor/line.h"

#include <QStringList>
#include <memory>
#include <string>

enum TFindDirection : int32_t { fdForward = 0, fdBackward = 1 };
enum TFindOrigin : int32_t { foEntireScope = 0, foCursor = 1 };
enum TFindScope : int32_t { fsGlobal = 0, fsSelection = 1 };

using TFindOptions = uint32_t;
enum : TFindOptions { foCaseSensitive = 1u << 0, foWordsOnly = 1u << 1 };


struct TFindReplace {
    std::string FindText;    // as the dialog returned it (UTF-8)
    std::string ReplaceText; // replacement text (replace state only)
    TFindDirection Direction = fdForward;
    TFindOrigin Origin = foEntireScope;
    TFindScope Scope = fsGlobal;
    TFindOptions Options = 0;
    bool Confirm = false;
    bool ReplaceAll = false;
    // Earlier texts, newest first; none until first used.
    std::unique_ptr<QStringList> FindHistory;
    std::unique_ptr<QStringList> ReplaceHistory;
};
