// Open and save dialogs as the editor uses them: a "desc|mask|desc|mask"
// filter, a 1-based filter index, a folder and a file name, run through the
// modal seam. The save dialog never asks about overwriting (the editor does).
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QObject;

// Longest file name (in characters) the program can hold.
inline constexpr int kMaxFileNameLength = 255;

// True when the name fits the program. A longer one is never shortened (that
// would name another file): the user is told, and the answer is false.
bool FileNameLengthAccepted(const QString &name);

class tSibOpenDialog {
public:
    virtual ~tSibOpenDialog() = default;

    QString Title;
    QString Filter;       // "desc|mask;mask|desc|mask"
    int FilterIndex = 1;  // 1-based, as the editor stores it
    QString InitialDir;
    QString DefaultExt;   // without the dot

    virtual QString GetFileName() const;
    virtual void SetFileName(const QString &name);
    QString FileName() const { return GetFileName(); }

    void AddFilter(const QString &description, const QString &mask);

    // True when the user chose a name the program can hold. A longer name is
    // refused with a message and the answer is false, as if cancelled.
    bool Execute();

protected:
    virtual bool IsSave() const { return false; }

private:
    QString fileName_;
};

class tSibSaveDialog : public tSibOpenDialog {
protected:
    bool IsSave() const override { return true; }
};

std::unique_ptr<tSibOpenDialog> CreateOpenDialog(QObject *owner);
std::unique_ptr<tSibSaveDialog> CreateSaveDialog(QObject *owner);

// "Text|*.txt;*.doc|All|*.*" -> {"Text (*.txt *.doc)", "All (*)"}. On Linux
// "*.*" would hide files without a dot, so it becomes "*".
QStringList QtNameFilters(const QString &filter);
