/*
 * Runs the shared life of the definition windows. kur wires the controls a subclass has made, Load
 * fills the window and then the list, and a click hands a row to satirSecildi. satirlar_ and
 * surumlar_ are replaced together after a successful read, so a row and its version belong to the
 * same moment. yukluSurum_ carries the clicked row's version on to a later save or delete.
 */
#include "definitions/TanimFormu.h"

#include "definitions/TanimMotoru.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

#include "admin/PencereParcalari.h"
#include "admin/YonetimKancalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "core/Yetki.h"
#include "definitions/TanimMotoru.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Pencere.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "platform/widgets/UygulamaGorunumu.h"
#include "shell/FORMAC.h"
#include "shell/FormTasi.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"
#include "shell/Yerlesim.h"

namespace onm {
namespace {

// The right arrow in a type-ahead combo sends Enter to it, as the designs ask.
class SagOkEnter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        if (olay->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Right) {
            TUSGONDER();
        }
        // Not consumed: the key press still goes on to the combo, where the arrow acts as usual.
        return false;
    }
};

}  // namespace

TanimFormu::TanimFormu(const QString& ad, const QString& baslik, float en, float boy) {
    setObjectName(ad);
    setWindowTitle(baslik);
    // Qt deletes the window once it is closed, so it has to be created with new, and pointers to
    // it end with the closing.
    setAttribute(Qt::WA_DeleteOnClose);
    twipYaz(this, Kenar::Genislik, en);
    twipYaz(this, Kenar::Yukseklik, boy);
}

TanimFormu::~TanimFormu() {
    TEKERLEKBIRAK(this);
}

// Has to run after the window has made its controls. A button or grid that is still null is
// skipped silently, and the search for line edits finds only those that exist by now.
void TanimFormu::kur(QList<Sutun> sutunlar, int yardimBaglami, bool oturumDenetimi) {
    sutunlar_ = std::move(sutunlar);
    yardimBaglami_ = yardimBaglami;
    oturumDenetimi_ = oturumDenetimi;
    if (GRID1 != nullptr) {
        GRID1->verticalHeader()->hide();
        GRID1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        GRID1->setSelectionBehavior(QAbstractItemView::SelectRows);
        GRID1->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(GRID1, &QTableWidget::cellClicked, this,
                [this](int satir, int sutun) { tiklandi(satir, sutun); });
        tekerlekIzgarasiBagla(GRID1);
    }
    const auto bagla = [this](StyleButon* dugme, auto is) {
        if (dugme != nullptr) {
            connect(dugme, &StyleButon::clicked, this, is);
        }
    };
    bagla(yeniDugmesi, [this] {
        if (yazabilir()) {
            // Dropped before yeni runs, because the row about to be entered has no stored version
            // yet.
            yukluSurum_.clear();
            yeni();
        }
    });
    bagla(kaydetDugmesi, [this] {
        // The rights are asked again on each click, so a button that is enabled for some other
        // reason still writes nothing.
        if (yazabilir()) {
            kayitBasarili([this](const QSqlDatabase& db) -> std::optional<QString> {
                kaydet(db);
                return std::nullopt;
            });
        }
    });
    bagla(silDugmesi, [this] {
        if (yazabilir()) {
            kayitBasarili([this](const QSqlDatabase& db) -> std::optional<QString> {
                sil(db);
                return std::nullopt;
            });
        }
    });
    bagla(yardimDugmesi, [this] { yonetimKancalari().yardimGoster(yardimBaglami_); });
    bagla(cikisDugmesi, [this] { pencereyiKapat(this); });
    bagla(kapatDugmesi, [this] { pencereyiKapat(this); });
    for (QLineEdit* kutu : findChildren<QLineEdit*>()) {
        odaktaSec(kutu);
    }
    // tekerlek() names one current form, so a window that becomes active again has to claim the
    // mouse wheel back from the last one.
    etkinlesinceCalistir(this, [this] {
        tekerlek().TekerlekFormu = this;
        TEKERLEKBAGLA(this);
    });
}

bool TanimFormu::Load() {
    if (oturumDenetimi_ && !DONEMKONTROL()) {
        return false;
    }
    tekerlek().TekerlekFormu = this;
    TEKERLEKBAGLA(this);
    FORMBOYUTLA(objectName(), this);
    // dene has already shown the error. The window still opens, hence true, but its list is not
    // filled.
    if (!dene([this] { yukle(sirket()); })) {
        return true;
    }
    FILTRELE();
    return true;
}

void TanimFormu::yetkiUygula(int cevap) {
    // Anything other than full rights locks the controls, not just the read-only answer.
    const bool yazar = cevap == YetkiTam;
    for (StyleButon* d : {yeniDugmesi, kaydetDugmesi, silDugmesi}) {
        if (d != nullptr) {
            d->setEnabled(yazar);
        }
    }
    for (QWidget* d : yazmaDenetimleri()) {
        // A read-only line edit still lets its text be selected and copied, which a disabled one
        // would not. Other controls have no such common setting and are disabled.
        if (auto* kutu = qobject_cast<QLineEdit*>(d)) {
            kutu->setReadOnly(!yazar);
        } else {
            d->setEnabled(yazar);
        }
    }
}

void TanimFormu::FILTRELE() {
    if (GRID1 == nullptr) {
        return;
    }
    // Everything is read into locals first, so a data error leaves the old rows, versions and grid
    // standing together.
    QList<QStringList> yeniSatirlar;
    QHash<QString, QString> yeniSurumler;
    const std::optional<SurumTablosu> tablo = surumTablosu();
    if (!dene([&] {
            // The versions and the rows as of one moment: each row shows what its version names.
            const TutarliOkuma tutarli(sirket());
            if (tablo) {
                yeniSurumler = tanimSurumleri(sirket(), tablo->tablo, tablo->anahtar);
            }
            yeniSatirlar = listeSatirlari(sirket());
        })) {
        return;
    }
    satirlar_ = yeniSatirlar;
    surumlar_ = yeniSurumler;
    GRID1->clearContents();
    GRID1->setColumnCount(static_cast<int>(sutunlar_.size()));
    // An empty list still shows one empty row under the headings.
    GRID1->setRowCount(std::max<int>(1, static_cast<int>(satirlar_.size())));
    for (int r = 0; r < satirlar_.size(); ++r) {
        for (int c = 0; c < sutunlar_.size(); ++c) {
            // value(c) gives an empty text where a row is shorter than the column list, and
            // columns beyond the list stay in satirlar_ for the click. The grid owns the item once
            // it is set.
            auto* oge = new QTableWidgetItem(satirlar_[r].value(c));
            oge->setTextAlignment(sutunlar_[c].hiza);
            GRID1->setItem(r, c, oge);
        }
    }
    GRD1DZN();
    listeDoldu();
}

void TanimFormu::GRD1DZN() {
    if (GRID1 == nullptr) {
        return;
    }
    // This method can also be called by itself, so it sets the column count without counting on
    // FILTRELE.
    GRID1->setColumnCount(static_cast<int>(sutunlar_.size()));
    for (int c = 0; c < sutunlar_.size(); ++c) {
        const Sutun& s = sutunlar_[c];
        auto* baslik = new QTableWidgetItem(s.baslik);
        baslik->setTextAlignment(s.hiza);
        GRID1->setHorizontalHeaderItem(c, baslik);
        GRID1->setColumnHidden(c, s.en <= 0);
        if (s.en > 0) {
            GRID1->setColumnWidth(
                c, basligaYeter(GRID1->horizontalHeader(), s.baslik, twipPiksel(s.en)));
        }
    }
}

void TanimFormu::durduGoster(const QString& mesaj) {
    mesajGoster(mesaj);
    if (mesaj == SurumMesaji::Tanim) {
        FILTRELE();
    }
}

void TanimFormu::tiklandi(int satir, int) {
    // The empty row shown for an empty list ends here: row 0 is not below a size of 0. A row
    // without a key is ignored too.
    if (satir < 0 || satir >= satirlar_.size() || satirlar_[satir].value(0).isEmpty()) {
        return;
    }
    // Set before satirSecildi, so the subclass can already read yukluSurum there. Without a
    // surumTablosu the hash is empty and so is the version.
    yukluSurum_ = surumlar_.value(satirlar_[satir].value(0));
    satirSecildi(satirlar_[satir]);
}

bool TanimFormu::yazabilir() const {
    return pencereYetkisi(this) == YetkiTam;
}

bool TanimFormu::sor(const QString& soru) const {
    return yonetimKancalari().soruSor(soru, QString());
}

QSqlDatabase TanimFormu::sirket() {
    return Baglanti::ac(oturum().SirketBaglanti, VeritabaniTuru::Sirket);
}

bool TanimFormu::dene(const std::function<void()>& is) {
    try {
        is();
        return true;
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
}

QLabel* TanimFormu::resim(QWidget* ust, const char* ad, float en, float boy) {
    auto* r = denetim<QLabel>(ust, ad, 0, 0, en, boy);
    // Puts the picture beneath its siblings, so it cannot cover controls that were made before it.
    r->lower();
    surukleBagla(r, this);
    return r;
}

QComboBox* TanimFormu::tamamlayanKutu(QWidget* ust, const char* ad, float sol, float tepe, float en,
                                      bool sagOkEnter) {
    auto* kutu = denetim<QComboBox>(ust, ad, sol, tepe, en, 360);
    otoTamamlaBagla(kutu);
    odaktaSec(kutu->lineEdit());
    if (sagOkEnter) {
        // installEventFilter does not take ownership; making the combo the parent is what deletes
        // the filter along with it.
        kutu->installEventFilter(new SagOkEnter(kutu));
    }
    return kutu;
}

}  // namespace onm
