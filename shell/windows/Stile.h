#pragma once
// The program's named looks: "Windows" (the plain look), "Amethyst Kamri",
// "Iceberg Classico", "Lavender Classico", "Slate Classico" and "Windows10".
#include <QString>
#include <QStringList>

QStringList StilNamen();
// Applies the look of that name to the application; false (and nothing applied)
// for a name that is no look of the program.
bool StilAnwenden(const QString& name);
