/*
 * Searches due postings from a start date and shows each amount in its own row's currency.
 * FILTRELE checks the account type and stores the inputs in `filtre_`, then the base search calls
 * `ara`, which reads that filter. `ara` keeps the engine's rows in `satirlar_` beside the list
 * rows it returns, and `cikti` builds the export from those two members, not from the controls.
 */
#include "reports/VADELIHESAPMIZANI.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>

#include "admin/PencereParcalari.h"
#include "cash/KasaParcalari.h"
#include "core/Bildirim.h"
#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "documents/lists/ListeModeli.h"
#include "platform/db/Baglanti.h"
#include "platform/db/VeriHatasi.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "platform/widgets/TusGonder.h"

namespace onm {
namespace {

// The base class keeps a reference to this object, so it has to live as long as the windows do.
// With YalnizBas only DtBas is created and DtBit stays null.
const RaporFormuTanimi Tanim{.ad = "VADELIHESAPMIZANI",
                             .baslik = QStringLiteral("Vadeli Hesap Mizanı"),
                             .yaziciAnahtari = QStringLiteral("Vd_Mizan"),
                             .sablon = QStringLiteral("VdHspMizan.xlsx"),
                             .sutunlar = &vadeSutunlari(),
                             .koruma = DonemKorumasi::Yok,
                             .tarihler = VarsayilanTarih::DonemBugun,
                             .tarihKutulari = TarihKutulari::YalnizBas,
                             .araSol = 9000,
                             .kirmizilar = {5}};

}  // namespace

VADELIHESAPMIZANI::VADELIHESAPMIZANI() : RaporFormu(Tanim) {
    etiket(Frames1, QStringLiteral("Hesap Türü"), 2880, 420, 1000);
    CmbHspTur = denetim<QComboBox>(Frames1, "CmbHspTur", 3900, 390, 2200, 315);
    etiket(Frames1, QStringLiteral("Hesap Adı"), 240, 840, 1000);
    CmbHspAd = denetim<QComboBox>(Frames1, "CmbHspAd", 1260, 810, 4840, 315);
    for (QComboBox* k : {CmbHspTur, CmbHspAd}) {
        OTOTAMAMLA(k, true);
    }
    CmbHspTur->addItems(
        {QStringLiteral("120   -   ALICILAR"), QStringLiteral("320   -   SATICILAR")});
    // QComboBox selects the first item when an empty box is filled; this undoes it, so no account
    // type is preset.
    CmbHspTur->setCurrentIndex(-1);
    metniGoster(CmbHspTur, QString());
    CmbHspAd->installEventFilter(this);
}

// Runs at each activation, so the list is read anew whenever the user returns. If the reading
// throws, the box is not refilled.
void VADELIHESAPMIZANI::etkinlesti() {
    try {
        hesapListesiniDoldur(CmbHspAd, listeHesaplari(Baglanti::ac(oturum().SirketBaglanti,
                                                                   VeritabaniTuru::Sirket)));
    } catch (const VeriHatasi& hata) {
        HATAGOSTER(hata);
    }
}

bool VADELIHESAPMIZANI::eventFilter(QObject* nesne, QEvent* olay) {
    // Enter in the title starts the search, as the search button does.
    if (nesne == CmbHspAd && enterMi(olay)) {
        // Focus moves first, so that the key sent next goes to the button. Returning true keeps
        // the original Enter from the combo box.
        BtnAra->setFocus(Qt::OtherFocusReason);
        TUSGONDER();
        return true;
    }
    return RaporFormu::eventFilter(nesne, olay);
}

void VADELIHESAPMIZANI::FILTRELE() {
    bool gecerli = true;
    // Filled as a local, so a refused type leaves `filtre_`, and with it the export's date, as it
    // was.
    VadeFiltresi f;
    f.anaHesap = anaHesapSecimi(CmbHspTur->currentText(), &gecerli);
    if (!gecerli) {
        mesajGoster(QStringLiteral("Lütfen Geçerli Değer Giriniz"));
        return;
    }
    f.bas = DtBas->date();
    f.hesap = seciliListeHesabi(CmbHspAd);
    f.unvan = CmbHspAd->currentText();
    filtre_ = f;
    RaporFormu::FILTRELE();
}

std::vector<ListeSatiri> VADELIHESAPMIZANI::ara(const QSqlDatabase& db) {
    std::vector<VadeSatiri> bulunan = vadeliMizan(db, filtre_);
    std::vector<ListeSatiri> satirlar;
    for (const VadeSatiri& s : bulunan) {
        satirlar.push_back(vadeListeSatiri(s));
        ilerle();
    }
    // Replaced only after the loop, so an error from the engine leaves the previous rows for the
    // export.
    satirlar_ = std::move(bulunan);
    return satirlar;
}

std::optional<QString> VADELIHESAPMIZANI::hucreMetni(const ListeSatiri& satir, int sutun) const {
    // The amounts through the mask of the row's own currency.
    if (sutun < 3 || sutun > 5) {
        return std::nullopt;
    }
    // A missing amount shows blank, not as zero. Column 6 holds the row's currency; text that
    // cannot be read as one falls back to Ytl.
    const QVariant& v = satir.degerler.value(sutun);
    if (v.isNull()) {
        return QString();
    }
    const Doviz d = dovizOku(satir.degerler.value(6).toString()).value_or(Doviz::Ytl);
    return tutarMetni(v.toDouble(), d);
}

RaporCiktisi VADELIHESAPMIZANI::cikti() const {
    // Headed by the date the rows were searched from, whatever the box holds since.
    return {vadeHucreleri(filtre_.bas, satirlar_), {}};
}

}  // namespace onm
