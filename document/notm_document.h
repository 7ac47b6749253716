// TNotMDocument: what the condition layer keeps per document (on the
// document, see editor/document_layers.h).
#pragma once

#include <QPointer>
#include <QWidget>

struct TNotMDocument {
    // The window that answers the document's dialog replies, if any; gone
    // when the window closes.
    QPointer<QWidget> PartnerWindow;
};
