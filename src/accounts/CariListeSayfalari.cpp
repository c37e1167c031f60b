/*
 * Feeds a table from cariKartListesi in pages, so a long account list is read only as far as the
 * user scrolls. A new search replaces the rows and resets the remembered text, read count and end
 * flag. Reaching the bottom of the scroll bar then uses these three to fetch and append the
 * following page.
 */
#include "accounts/CariListeSayfalari.h"

#include <QScrollBar>
#include <QTableWidget>

#include "accounts/CariKartIslemleri.h"
#include "core/HataRaporu.h"
#include "platform/db/VeriHatasi.h"

namespace onm {
namespace {

// Accounts read at a time: more than a screen.
constexpr int SayfaAdedi = 256;

// Writes the accounts into the grid's rows from `ilk` on.
void satirlariYaz(QTableWidget* izgara, int ilk, const QList<CariKartSatiri>& satirlar) {
    for (int i = 0; i < satirlar.size(); ++i) {
        const CariKartSatiri& s = satirlar[i];
        auto* kod = new QTableWidgetItem(s.MID2);
        // The account's key rides with the row: titles may repeat.
        kod->setData(Qt::UserRole, QStringList{QString::number(s.anaHs), s.grup, s.MID1});
        izgara->setItem(ilk + i, 0, kod);
        izgara->setItem(ilk + i, 1, new QTableWidgetItem(s.UNVAN));
    }
}

}  // namespace

// The grid is the Qt parent, so it deletes the pager with itself; the object name is what
// izgaraIcin finds it by.
CariListeSayfalari::CariListeSayfalari(QTableWidget* izgara) : QObject(izgara), izgara_(izgara) {
    setObjectName(QStringLiteral("CariListeSayfalari"));
    connect(izgara->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int deger) {
        if (!son_ && deger >= izgara_->verticalScrollBar()->maximum()) {
            sonrakiSayfa();
        }
    });
}

CariListeSayfalari& CariListeSayfalari::izgaraIcin(QTableWidget* izgara) {
    auto* var = izgara->findChild<CariListeSayfalari*>(QStringLiteral("CariListeSayfalari"),
                                                       Qt::FindDirectChildrenOnly);
    return var != nullptr ? *var : *new CariListeSayfalari(izgara);
}

void CariListeSayfalari::doldur(const QString& arama) {
    const QList<CariKartSatiri> satirlar = cariKartListesi(arama, 0, SayfaAdedi);
    arama_ = arama;
    okunan_ = static_cast<int>(satirlar.size());
    // A short page marks the end. With exactly 512 matches, two full pages leave this false and a
    // third, empty read sets it.
    son_ = satirlar.size() < SayfaAdedi;
    izgara_->clearContents();
    // With no match one blank row stays, so cell (0, 0) exists to be made current.
    izgara_->setRowCount(std::max<qsizetype>(1, satirlar.size()));
    satirlariYaz(izgara_, 0, satirlar);
    if (satirlar.isEmpty()) {
        izgara_->setItem(0, 0, new QTableWidgetItem(QString()));
        izgara_->setItem(0, 1, new QTableWidgetItem(QString()));
    }
    izgara_->setCurrentCell(0, 0);
}

void CariListeSayfalari::sonrakiSayfa() {
    QList<CariKartSatiri> satirlar;
    try {
        satirlar = cariKartListesi(arama_, okunan_, SayfaAdedi);
    } catch (const VeriHatasi& hata) {
        // Stops further scrolling from repeating the failed read; the next doldur sets the flag
        // anew.
        son_ = true;
        HATAGOSTER(hata);
        return;
    }
    son_ = satirlar.size() < SayfaAdedi;
    const int ilk = izgara_->rowCount();
    izgara_->setRowCount(ilk + static_cast<int>(satirlar.size()));
    satirlariYaz(izgara_, ilk, satirlar);
    okunan_ += static_cast<int>(satirlar.size());
}

}  // namespace onm
