#include "platform/RichText.h"

#include <QPrinter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace kw {

void fillTextDocument(QTextDocument &target, const rtf::Document &doc)
{
    target.clear();
    // Tab stops every \deftab, measured at 96 dots per inch as the document's
    // own units; Qt scales them to the printer, so columns line up on paper.
    QTextOption option = target.defaultTextOption();
    option.setTabStopDistance(doc.defaultTabTwips / 15.0);
    target.setDefaultTextOption(option);
    QTextCursor cursor(&target);
    // One edit: the layout runs once at its end. Run by run, each insert laid
    // out its whole paragraph again, and a record's transcript is one
    // paragraph of thousands of runs.
    cursor.beginEditBlock();
    for (const rtf::Run &run : doc.runs) {
        QTextCharFormat format;
        format.setFontFamilies({run.format.font});
        format.setFontPointSize(run.format.pointSize);
        format.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
        format.setFontUnderline(run.format.underline);
        QString text = run.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(lines[i], format);
        }
    }
    cursor.endEditBlock();
}

void printDocument(QPrinter &printer, const rtf::Document &doc)
{
    QTextDocument paper;
    fillTextDocument(paper, doc);
    paper.print(&printer);
}

} // namespace kw
