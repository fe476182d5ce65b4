#pragma once
// Records on screen and on paper: the program's rich-text documents turned
// into Qt's, with each run's font, size, weight and underline.
#include "text/Rtf.h"

class QPrinter;
class QTextDocument;

namespace kw {

// Fills `target` with the document's runs; line breaks become paragraphs.
void fillTextDocument(QTextDocument &target, const rtf::Document &doc);

// Prints the document as formatted on the chosen printer.
void printDocument(QPrinter &printer, const rtf::Document &doc);

} // namespace kw
