/*
 * Holds the shared behaviour of the cash windows: type-ahead account boxes, focus and change
 * tracking, list grids, default dates and the sending of a receipt. hesaplariDoldur stores each
 * account's key in its list item, and ogeHesabi, seciliHesap and hesabiGoster work from that key,
 * because names can repeat. otoTamamla attaches a Tamamlayici that completes typed text, while
 * code that shows a stored name blocks the box's signals so that no completion runs. The Backspace
 * flag and the hooks are single static objects shared by all callers.
 */
#include "cash/KasaParcalari.h"

#include "admin/PencereParcalari.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTableWidget>

#include "cash/KasaMakbuzu.h"
#include "cash/KasaOrtak.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "login/SablonAcici.h"
#include "platform/format/TurkceMetin.h"
#include "platform/print/KitapGonderici.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/MesajKutusu.h"
#include "platform/widgets/TusGonder.h"
#include "platform/widgets/Twip.h"
#include "platform/xlsx/CalismaKitabi.h"
#include "shell/Pencereler.h"
#include "shell/Tekerlek.h"

namespace onm {
namespace {

class Tamamlayici : public QObject {
  public:
    // The box is the parent, so the completer is deleted together with it.
    Tamamlayici(QComboBox* kutu, bool bayrakli, bool sagOk)
        : QObject(kutu), kutu_(kutu), bayrakli_(bayrakli), sagOk_(sagOk) {
        kutu->installEventFilter(this);
        connect(kutu, &QComboBox::editTextChanged, this, &Tamamlayici::degisti);
    }

  protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        // Without bayrakli no key is handled here, so sagOk has an effect only together with it.
        if (olay->type() != QEvent::KeyPress || !bayrakli_) {
            return false;
        }
        const int tus = static_cast<QKeyEvent*>(olay)->key();
        if (tus == Qt::Key_Backspace) {
            // Moving the cursor to the end drops the selection on the completed tail, so Backspace
            // removes one character instead of the whole tail.
            kutu_->lineEdit()->end(false);
            GeriTusBasili() = true;
        } else {
            GeriTusBasili() = false;
            if (tus == Qt::Key_Right && sagOk_) {
                // The key is consumed, so Right arrow does not also move the cursor in the text.
                TUSGONDER();
                return true;
            }
        }
        return false;
    }

  private:
    void degisti(const QString& metin) {
        // Completing changes the text and would lead back here; calisiyor_ stops that second pass.
        // An empty text is left alone because every item would start with it.
        if (calisiyor_ || metin.isEmpty() || (bayrakli_ && GeriTusBasili())) {
            return;
        }
        ilkEslesenleTamamla(kutu_, metin, calisiyor_);
    }

    QComboBox* kutu_;
    bool bayrakli_;
    bool sagOk_;
    bool calisiyor_ = false;
};

std::optional<KasaHesabi> kasaHesabi(const std::optional<HesapUclusu>& h, const QString& ad) {
    return h ? std::optional(KasaHesabi{h->ana, h->grup, h->hesap, ad}) : std::nullopt;
}

}  // namespace

void makbuzuGonder(const QMap<QString, QVariant>& hucreler, bool yaziciya, const QString& yazici) {
    const std::unique_ptr<CalismaKitabi> kitap = SABLONAC(MakbuzSablonu);
    // Without a template there is nothing to fill, and no further message is shown from here.
    if (!kitap) {
        return;
    }
    for (auto h = hucreler.cbegin(); h != hucreler.cend(); ++h) {
        kitap->yazDeger(h.key(), h.value());
    }
    QString hata;
    if (!kitabiGonder(*kitap, MakbuzSablonu, yaziciya ? CiktiHedefi::Yazici : CiktiHedefi::Excel,
                      yazici, &hata)) {
        mesajGoster(hata);
    }
}

KasaKancalari& kasaKancalari() {
    // The hooks are created at the first call and returned by reference, so assigning to a member
    // replaces that hook for later callers. Any answer but Yes counts as false.
    static KasaKancalari k{[](const QString& metin) {
                               return QMessageBox::question(nullptr, UygulamaBasligi, metin,
                                                            QMessageBox::Yes | QMessageBox::No) ==
                                      QMessageBox::Yes;
                           },
                           makbuzuGonder};
    return k;
}

bool& GeriTusBasili() {
    // One flag serves all boxes: it stays set after a Backspace until another key is pressed in a
    // box made with bayrakli.
    static bool bayrak = false;
    return bayrak;
}

void otoTamamla(QComboBox* kutu, bool bayrakli, bool sagOk) {
    kutu->setEditable(true);
    kutu->setInsertPolicy(QComboBox::NoInsert);
    // Qt gives an editable combo a completer of its own, which would compete with Tamamlayici. It
    // exists only once the box is editable, so setEditable comes first.
    kutu->setCompleter(nullptr);
    new Tamamlayici(kutu, bayrakli, sagOk);
}

bool hesaplarSecili(std::initializer_list<QComboBox*> kutular) {
    for (QComboBox* kutu : kutular) {
        if (secimBekliyor(kutu)) {
            mesajGoster(KasaMesaji::hesapSecilmedi(kutu->currentText()));
            kutu->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

bool islemBasarili(const std::function<std::optional<QString>()>& is) {
    try {
        // An empty optional means success. Only VeriHatasi is caught; other exceptions pass on to
        // the caller.
        if (const std::optional<QString> mesaj = is()) {
            mesajGoster(*mesaj);
            return false;
        }
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
        return false;
    }
    return true;
}

void hesabiGoster(QComboBox* kutu, const std::optional<KasaHesabi>& hesap, const QString& ad) {
    int sira = -1;
    // Without an account the loop does not run and sira stays -1, so the name is shown with no
    // item chosen.
    for (int i = 0; hesap && i < kutu->count(); ++i) {
        const std::optional<KasaHesabi> oge = ogeHesabi(kutu, i);
        if (oge && oge->ana == hesap->ana && oge->grup == hesap->grup && oge->kod == hesap->kod) {
            sira = i;
            break;
        }
    }
    // The stored name as it stands, on the item of its key: completing it, or a list standing
    // on another item, could name another account.
    const QSignalBlocker sessiz(kutu);
    metniGoster(kutu, ad, sira);
}

void hesabiGoster(QComboBox* kutu, const std::optional<HesapUclusu>& hesap, const QString& ad) {
    hesabiGoster(kutu, kasaHesabi(hesap, ad), ad);
}

std::optional<HesapUclusu> kutununHesabi(const QComboBox* kutu,
                                         const std::optional<HesapUclusu>& yuklenen,
                                         const QString& yuklenenAd) {
    // The key and its name are joined for seciliHesap, which accepts the loaded key only while the
    // box still shows that name.
    const auto h = seciliHesap(kutu, kasaHesabi(yuklenen, yuklenenAd));
    return h ? std::optional(h->uclusu()) : std::nullopt;
}

bool enterMi(const QEvent* olay) {
    if (olay->type() != QEvent::KeyPress) {
        return false;
    }
    const int tus = static_cast<const QKeyEvent*>(olay)->key();
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

bool kutudanCikildi(QObject* nesne, const QEvent* olay, const QComboBox* izlenen) {
    auto* kutu = qobject_cast<QComboBox*>(nesne);
    if (kutu == nullptr) {
        return false;
    }
    // Gaining focus is never reported as leaving, even for the watched box.
    if (olay->type() == QEvent::FocusIn && kutu->lineEdit() != nullptr) {
        kutu->lineEdit()->selectAll();
        return false;
    }
    return olay->type() == QEvent::FocusOut && kutu == izlenen;
}

void metniKoy(QComboBox* kutu, const QString& metin) {
    const QSignalBlocker sessiz(kutu);
    // The chosen item stays as it was even if its text differs from metin; seciliHesap compares
    // the two before it trusts the index.
    metniGoster(kutu, metin, kutu->currentIndex());
}

namespace {

QString kutuMetni(const QObject* kutu) {
    if (const auto* satir = qobject_cast<const QLineEdit*>(kutu)) {
        return satir->text();
    }
    if (const auto* liste = qobject_cast<const QComboBox*>(kutu)) {
        return liste->currentText();
    }
    return {};
}

}  // namespace

void GirisMetinleri::odaklandi(const QObject* kutu) {
    metinler_.insert(kutu, kutuMetni(kutu));
}

bool GirisMetinleri::degisti(const QObject* kutu) {
    const QString simdi = kutuMetni(kutu);
    const auto onceki = metinler_.constFind(kutu);
    // The comparison must come before the insert, which replaces the stored text. With "5" at
    // focus, leaving with "7" gives true, and asking again with "7" gives false.
    const bool degisik = onceki == metinler_.cend() || *onceki != simdi;
    metinler_.insert(kutu, simdi);
    return degisik;
}

void listeyiDoldur(QComboBox* kutu, const QStringList& ogeler, const QString& metin) {
    kutu->clear();
    kutu->addItems(ogeler);
    // Filling an empty combo can make Qt choose the first item. This undoes it, and comes before
    // the text is set because it also clears the edit field.
    kutu->setCurrentIndex(-1);
    metniGoster(kutu, metin);
}

QComboBox* tamamlayanListe(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    auto* k = denetim<QComboBox>(ust, ad, sol, tepe, en, 315);
    otoTamamla(k, true);
    return k;
}

QTableWidget* listeIzgarasi(QWidget* ust, const char* ad, float sol, float tepe, float en,
                            float boy) {
    auto* izgara = denetim<QTableWidget>(ust, ad, sol, tepe, en, boy);
    izgara->setEditTriggers(QAbstractItemView::NoEditTriggers);
    izgara->setSelectionBehavior(QAbstractItemView::SelectRows);
    izgara->verticalHeader()->hide();
    tekerlekIzgarasiBagla(izgara);
    return izgara;
}

void izgarayiSayfala(QTableWidget* izgara, int Rotation) {
    const int satirBoyu = izgara->horizontalHeader()->height();
    // The heading's height stands in for a row's height, and the test avoids dividing by zero. A
    // height of 400 over 20 gives 20 rows, while 150 over 20 gives 7, raised to 10.
    const int sayfa = qMax(10, satirBoyu > 0 ? izgara->height() / satirBoyu : 10);
    const int ust = TopRow(izgara);
    // The new top row stays between 1 and Rows - 1: from row 5 with a page of 20, paging up stops
    // at 1. A rotation of 0 pages down.
    setTopRow(izgara, Rotation <= 0 ? qMin(ust + sayfa, Rows(izgara) - 1) : qMax(ust - sayfa, 1));
}

bool tekerlegeBagla(QWidget* pencere) {
    if (!DONEMKONTROL()) {
        return false;
    }
    tekerlek().TekerlekFormu = pencere;
    TEKERLEKBAGLA(pencere);
    return true;
}

void temaUygula(Frames* ana, Frames* panel) {
    const int tema = oturum().TemaNo.trimmed().toInt();
    ana->setStil(tema);
    panel->setStil(tema);
}

QDate donemBugun() {
    const QDate bugun = QDate::currentDate();
    const int yil = oturum().Panel_Donem.trimmed().toInt();
    // The first of the month serves to find the month's length: 29 February in a working year of
    // 2023 becomes 28 February. A year that is not a number reads as 0, which QDate rejects, so
    // today is returned.
    QDate gun(yil, bugun.month(), 1);
    return gun.isValid() ? QDate(yil, bugun.month(), qMin(bugun.day(), gun.daysInMonth())) : bugun;
}

void hesaplariDoldur(QComboBox* kutu, const QList<KasaHesabi>& hesaplar) {
    for (const KasaHesabi& h : hesaplar) {
        // The order ana, grup, kod is the one ogeHesabi reads back. Items are added to those
        // already in the list.
        kutu->addItem(h.ad, QVariantList{h.ana, h.grup, h.kod});
    }
    kutu->setCurrentIndex(-1);
}

std::optional<KasaHesabi> ogeHesabi(const QComboBox* kutu, int sira) {
    const QVariantList d = kutu->itemData(sira).toList();
    // An item without a three-part key names no account.
    if (sira < 0 || d.size() != 3) {
        return std::nullopt;
    }
    return KasaHesabi{d[0].toInt(), d[1].toString(), d[2].toString(), kutu->itemText(sira)};
}

std::optional<KasaHesabi> seciliHesap(const QComboBox* kutu,
                                      const std::optional<KasaHesabi>& yuklenen) {
    const QString metin = kutu->currentText();
    const auto anahtar = [&](int i) { return ogeHesabi(kutu, i); };
    // The index counts only while the box still shows that item's text, since typing can change
    // the text and leave the index behind.
    if (kutu->currentIndex() >= 0 && kutu->itemText(kutu->currentIndex()) == metin) {
        return anahtar(kutu->currentIndex());
    }
    // The loaded account comes before the search by name: if two items share its name, findText
    // would return the first, perhaps with another key.
    if (yuklenen && yuklenen->ad == metin) {
        return yuklenen;
    }
    const int i = kutu->findText(metin, Qt::MatchExactly);
    return i >= 0 ? anahtar(i) : std::nullopt;
}

QString ustBarKuru(const QString& doviz) {
    const QWidget* ust = acikPencere(QStringLiteral("USTFRAME"));
    // Every currency other than EURO reads the TxtDvz1Kur box.
    return denetimMetni(ust, doviz == DovizEuro ? "TxtDvz2Kur" : "TxtDvz1Kur");
}

}  // namespace onm
