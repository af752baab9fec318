#pragma once
// The printer of the program: one for the whole run, the system's default printer,
// in its own resolution. Callers set its orientation and the job's title (docName)
// before they print; tests point it at a PDF file.
class QPrinter;

QPrinter& Printer();
