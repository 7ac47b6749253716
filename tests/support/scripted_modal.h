// A modal driver for tests: answers from a queue and records every request.
#pragma once

#include "frame/modal.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <vector>

class ScriptedModalDriver : public ModalDriver {
public:
    ScriptedModalDriver() { previous_ = setModalDriver(this); }
    ~ScriptedModalDriver() override { setModalDriver(previous_); }

    std::deque<int> messageAnswers;              // default when empty: OK / Yes
    std::deque<FileDialogAnswer> fileAnswers;    // default when empty: cancelled
    std::deque<std::optional<QFont>> fontAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<ProcessAnswer> processAnswers;    // default when empty: started, exit 0
    // Each answer may fill or inspect the dialog, then gives its modal result.
    std::deque<std::function<int(QDialog &)>> dialogAnswers; // default when empty: Cancel

    std::vector<MessageRequest> messages;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<QString> urls;
    std::vector<ProcessRequest> processes;
    std::vector<QString> dialogs;                // window titles of the dialogs shown
    bool urlResult = true;

    int messageBox(const MessageRequest &r) override
    {
        messages.push_back(r);
        return pop(messageAnswers, r.buttons == mbOKOnly ? int(mrOK) : int(mrYes));
    }
    FileDialogAnswer fileDialog(const FileDialogRequest &r) override
    {
        fileDialogs.push_back(r);
        return pop(fileAnswers, FileDialogAnswer{});
    }
    std::optional<QFont> fontDialog(const QFont &, const QString &) override
    {
        return pop(fontAnswers, std::optional<QFont>{});
    }
    std::optional<QColor> colorDialog(const QColor &, const QString &) override
    {
        return pop(colorAnswers, std::optional<QColor>{});
    }
    bool openUrl(const QString &url) override
    {
        urls.push_back(url);
        return urlResult;
    }
    ProcessAnswer startProcess(const ProcessRequest &r) override
    {
        processes.push_back(r);
        return pop(processAnswers, ProcessAnswer{true, 0});
    }

    int showDialog(QDialog &dialog) override
    {
        dialogs.push_back(dialog.windowTitle());
        auto answer = pop(dialogAnswers, std::function<int(QDialog &)>{});
        const int result = answer ? answer(dialog) : int(mrCancel);
        dialog.setResult(result);
        return result;
    }

private:
    template <typename T> static T pop(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
    ModalDriver *previous_ = nullptr;
};
