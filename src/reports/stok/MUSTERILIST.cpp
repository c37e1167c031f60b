/*
 * Shows the customer list as soon as the window opens and sends it to its template. It uses the
 * base form's search, but yuklendi starts it and the search controls are hidden.
 */
#include "reports/stok/MUSTERILIST.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "core/Bildirim.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/ListeKutusu.h"
#include "platform/widgets/StyleButon.h"
#include "reports/stok/StokRaporlari.h"

namespace onm {
namespace {

const RaporFormuTanimi& pencereTanimi() {
    // No date boxes are asked for, as the list doesn't depend on a period.
    static const RaporFormuTanimi t{.ad = "MUSTERILIST",
                                    .baslik = QStringLiteral("Müşteri Listesi"),
                                    .yaziciAnahtari = QStringLiteral("C_Mizan"),
                                    .sablon = QStringLiteral("MstrLstYD.xlsx"),
                                    .sutunlar = &musteriSutunlari(),
                                    .koruma = DonemKorumasi::Tam,
                                    .tarihKutulari = TarihKutulari::Yok,
                                    .xKapatir = false,
                                    .izgaraTepe = 840};
    return t;
}

}  // namespace

MUSTERILIST::MUSTERILIST() : RaporFormu(pencereTanimi()) {
    // The list is read once as the window opens: no search, no busy frame, no "X".
    BtnAra->hide();
    MESGUL->hide();
    LblKyt->hide();
    xxx->hide();
    // Only an empty list is refused.
    disconnect(StyleButon3, nullptr, this, nullptr);
    // Takes the place of the connections from this button to the form, which are removed first;
    // otherwise one click would also run the earlier handler.
    connect(StyleButon3, &StyleButon::clicked, this, [this] {
        if (satirlar().empty()) {
            mesajGoster(QStringLiteral("Kayıt Bulunamadı."));
            return;
        }
        Gonder();
    });
}

void MUSTERILIST::yuklendi() {
    // Fills the grid without a click, as the search button is hidden.
    FILTRELE();
    // The printer list always starts at the default printer.
    CmbYzc->setCurrentIndex(0);
    metniGoster(CmbYzc, QStringLiteral("Varsayılan"));
}

std::vector<ListeSatiri> MUSTERILIST::ara(const QSqlDatabase& db) {
    // The query takes no filter and reports no steps.
    return musteriListesi(db);
}

RaporCiktisi MUSTERILIST::cikti() const {
    RaporCiktisi c;
    // Works from the rows already read, so the sheet matches the grid even if accounts have
    // changed since.
    c.hucreler = musteriHucreleri(satirlar());
    return c;
}

}  // namespace onm
