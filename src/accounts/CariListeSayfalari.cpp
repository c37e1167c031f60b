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

void satirYaz(QTableWidget* izgara, int satir, const CariKartSatiri& s) {
    auto* kod = new QTableWidgetItem(s.MID2);
    // The account's key rides with the row: titles may repeat.
    kod->setData(Qt::UserRole, QStringList{QString::number(s.anaHs), s.grup, s.MID1});
    izgara->setItem(satir, 0, kod);
    izgara->setItem(satir, 1, new QTableWidgetItem(s.UNVAN));
}

}  // namespace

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
    son_ = satirlar.size() < SayfaAdedi;
    izgara_->clearContents();
    izgara_->setRowCount(std::max<qsizetype>(1, satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        satirYaz(izgara_, i, satirlar[i]);
    }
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
        son_ = true;
        HATAGOSTER(hata);
        return;
    }
    son_ = satirlar.size() < SayfaAdedi;
    const int ilk = izgara_->rowCount();
    izgara_->setRowCount(ilk + static_cast<int>(satirlar.size()));
    for (int i = 0; i < satirlar.size(); ++i) {
        satirYaz(izgara_, ilk + i, satirlar[i]);
    }
    okunan_ += static_cast<int>(satirlar.size());
}

}  // namespace onm
