#pragma once
// Bringing both draw files up to date from the download server.
#include "draws/Ziehungsbestand.h"
#include "platform/Http.h"

#include <QString>

inline const QString kSamstagsDownloadPfad = QStringLiteral("/download/losa.txt");
inline const QString kMittwochsDownloadPfad = QStringLiteral("/download/lomi.txt");

// Fetches url and replaces the file ziel by the answer, atomically, when the answer
// is complete (status 2xx within the time-out) and is a draw file. Anything else
// leaves ziel as it was; false then.
bool ZiehungsdateiHerunterladen(const QString& url, const QString& ziel, int zeitlimitMs = Plattform::kHttpZeitlimitMs);

// Downloads the Saturday file, then (whatever became of it) the Wednesday file. When
// both arrived, both lists are loaded; in every case the shown list is then loaded
// again from its file (all draws inactive, file order). True when both files were
// replaced. A file that did arrive stays replaced when the other failed.
bool ZiehungenAktualisieren(TZiehungsbestand& b, int zeitlimitMs = Plattform::kHttpZeitlimitMs);
