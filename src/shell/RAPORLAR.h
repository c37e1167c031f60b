#pragma once

#include <QHash>
#include <QWidget>

namespace onm {

class Frames;
class StyleButon;
struct DugmeTanimi;

// The reports launcher: one button per report window, each opened under its rights key;
// read-only users get the reports as the others do.
class RAPORLAR : public QWidget {
    Q_OBJECT

  public:
    RAPORLAR();
    // The guard, the theme and the placement; false when nobody is logged into a company.
    bool Load();

    Frames* Frames1 = nullptr;
    // The buttons by control name ("BtnFtr", "StyleButon1", ..., "CIK").
    QHash<QString, StyleButon*> dugmeler;

    void dugmeBasildi(const DugmeTanimi& dugme);
};

}  // namespace onm
