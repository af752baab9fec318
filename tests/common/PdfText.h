#pragma once
// The text on each page of a PDF file written by the printer (enough of PDF to read
// what the program prints: flate streams, Type0 fonts with a ToUnicode map).
#include <QString>
#include <QStringList>

// The text of each page, in drawing order, every drawn text item followed by a line
// break; empty when the file cannot be read.
QStringList PdfSeitenTexte(const QString& datei);
