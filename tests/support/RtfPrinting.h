/*
 * Registers the rich-text document type with Qt's meta-type system and gives it a toString
 * overload in its own namespace, found by argument-dependent lookup, so a failing QCOMPARE shows
 * each run's font, point size, bold and underline flags and its text.
 */
#pragma once
// Lets QCOMPARE show both rich-text documents, run by run, when they differ.
#include "text/Rtf.h"

#include <QMetaType>
#include <QtTest>

Q_DECLARE_METATYPE(kw::rtf::Document)

namespace kw::rtf {
inline char *toString(const Document &doc)
{
    QString shown;
    for (const Run &run : doc.runs) {
        QString text = run.text;
        // Carriage returns, newlines and tabs are escaped so each document prints on one line.
        text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).replace(u'\t', QStringLiteral("\\t"));
        shown += QStringLiteral("[%1 %2%3%4] \"%5\" ")
                     .arg(run.format.font)
                     .arg(run.format.pointSize)
                     .arg(run.format.bold ? QStringLiteral(" bold") : QString())
                     .arg(run.format.underline ? QStringLiteral(" underline") : QString())
                     .arg(text);
    }
    // QTest frees the returned string with delete[], so it is copied with qstrdup; a document with
    // no runs prints "(no runs)".
    return qstrdup(shown.isEmpty() ? "(no runs)" : shown.toUtf8().constData());
}
} // namespace kw::rtf
