#pragma once

#include <QMap>
#include <QWidget>

#include "definitions/EvrakBaslangic.h"

class QLineEdit;

namespace onm {

class Frames;
class StyleButon;

// The counters of the seven document-number series: the number the next document of each
// series takes. They are company settings: only a user with write rights on the document
// definitions changes them; everyone else sees them read-only.
class EVRAKBAS : public QWidget {
    Q_OBJECT

  public:
    EVRAKBAS();

    Frames* Frames1 = nullptr;
    StyleButon* KAYDET = nullptr;
    StyleButon* CIK = nullptr;
    QLineEdit* TxtFtr = nullptr;
    QLineEdit* TxtIrs = nullptr;
    QLineEdit* TxtP = nullptr;
    QLineEdit* TxtK = nullptr;
    QLineEdit* TxtSSip = nullptr;
    QLineEdit* TxtASip = nullptr;
    QLineEdit* TxtC = nullptr;

    bool Load();

  private:
    void kaydet();
    void kutudanCikildi(QLineEdit* kutu);
    bool yazabilir() const;

    QMap<QString, QLineEdit*> kutular_;   // by series letter
    QMap<QString, YukluSayac> yuklenen_;  // each counter as shown or last saved, and its version
};

}  // namespace onm
