/*
 * Hint visibility lives in a per-control dynamic property and one file-level flag. A single filter
 * on the application object, installed by the first setter call, vetoes tooltip events.
 */
#include "frame/hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace {

constexpr const char *kShowHintProperty = "ShowHint";
bool applicationShowHint = true;

// Swallows the tooltip of a control whose hint is off, or of every control
// while hints are off for the program.
class HintFilter final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        // With hints off for the program, every tooltip is dropped whatever the control's property
        // says.
        if (!applicationShowHint)
            return true;
        const QVariant show = watched->property(kShowHintProperty);
        // A control never given the property keeps its tooltip; only an explicit false hides it.
        return show.isValid() && !show.toBool();
    }
};

void ensureFilter()
{
    static HintFilter *filter = nullptr;
    // Without an application object nothing is installed, and the next setter call tries again.
    if (!filter && QCoreApplication::instance()) {
        filter = new HintFilter;
        filter->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace

void SetShowHint(QWidget *control, bool show)
{
    ensureFilter();
    control->setProperty(kShowHintProperty, show);
}

bool ShowHint(const QWidget *control)
{
    const QVariant show = control->property(kShowHintProperty);
    // Reading neither installs the filter nor sets the property.
    return !show.isValid() || show.toBool();
}

void SetApplicationShowHint(bool show)
{
    ensureFilter();
    applicationShowHint = show;
}

bool ApplicationShowHint()
{
    return applicationShowHint;
}
