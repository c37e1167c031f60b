#pragma once

#include <QHash>
#include <QWidget>

class QProgressBar;

namespace onm {

class Frames;
class StyleButon;
struct DugmeTanimi;

inline const QString IslemTamamlandi = QStringLiteral("İşlem Tamamlandı.");
inline const QString OnarimTamamlanamadi = QStringLiteral(
    "Onarım tamamlanamadı (veri tabanı başka bir programca kullanılıyor ya da ulaşılamıyor): ");
inline const QString SirketVeriTabani = QStringLiteral("şirket veri tabanı");
inline const QString SistemVeriTabani = QStringLiteral("sistem veri tabanı");

// The tools launcher: transfer, import, deleted documents, print layouts, bulk pricing,
// number starts, module names and users, the server settings, the database repair and the
// separate backup and remote-access programs.
class ARACLAR : public QWidget {
    Q_OBJECT

  public:
    ARACLAR();
    // The guard, the theme and the placement; false when nobody is logged into a company.
    bool Load();

    Frames* Frames1 = nullptr;
    QProgressBar* Bar = nullptr;
    QHash<QString, StyleButon*> dugmeler;

    void dugmeBasildi(const DugmeTanimi& dugme);
    void sunucuAyarlari();  // "SERVER"
    void veriTabaniniOnar();
    void uzaktanErisim();
    void yedekle();
};

// Compacts the open company's database and the system database, administrators only.
// "İşlem Tamamlandı." only when both compactions succeeded; otherwise the message names the
// databases that could not be repaired. Whether all of it succeeded.
bool veriTabanlariniOnar();

}  // namespace onm
