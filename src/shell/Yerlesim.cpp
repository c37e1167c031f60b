#include "shell/Yerlesim.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/HataRaporu.h"
#include "core/Oturum.h"
#include "platform/widgets/Frames.h"
#include "platform/widgets/Twip.h"
#include "shell/YerlesimTablosu.h"

namespace onm {
namespace {

using yerlesim::Adim;
using yerlesim::Oz;
using yerlesim::Terim;

QPointer<QMdiArea> kayitliAlan;
QPointer<QWidget> kayitliSol;
QPointer<QWidget> kayitliUst;

QWidget* cocuk(const QWidget* ust, const char* ad) {
    return ust == nullptr ? nullptr : ust->findChild<QWidget*>(QString::fromUtf8(ad));
}

float oku(const QWidget* denetim, Kenar kenar) {
    return denetim == nullptr ? 0.0F : twipOku(pencereKutusu(const_cast<QWidget*>(denetim)), kenar);
}

// Thrown by a step that cannot be done; carries the error number of the window layer.
struct AdimHatasi {
    int numara;
};

class Yerlestirici {
  public:
    Yerlestirici(QWidget* pencere, const CubukOlculeri& cubuklar)
        : pencere_(pencere), cubuklar_(cubuklar) {}

    float oku(const char* denetim, Oz oz, int sutun) const {
        return terim(Terim{denetim, oz, 1, sutun});
    }

    void uygula(const Adim& adim) {
        float deger = terim(adim.a) + terim(adim.b);
        deger = (deger + adim.sabit) / adim.bolen + adim.sonra;
        if (adim.yuvarla) {
            deger = std::nearbyint(deger);
        }
        yaz(bul(adim.hedef), adim, deger);
    }

  private:
    QWidget* bul(const char* ad) const {
        if (*ad == '\0') {
            return pencereKutusu(pencere_);
        }
        QWidget* denetim = cocuk(pencere_, ad);
        if (denetim == nullptr) {
            throw AdimHatasi{NesneGerekli};
        }
        return denetim;
    }

    float cubuk(const Terim& t) const {
        const bool en = t.oz == Oz::Width;
        if (!en && t.oz != Oz::Height) {
            throw AdimHatasi{OzellikYok};
        }
        const char* ad = t.denetim;
        if (std::strcmp(ad, "S") == 0) {
            return en ? cubuklar_.SolGenislik : cubuklar_.SolYukseklik;
        }
        if (std::strcmp(ad, "S.Frames2") == 0) {
            return en ? cubuklar_.SolCerceveGenislik : cubuklar_.SolCerceveYukseklik;
        }
        if (std::strcmp(ad, "U") == 0) {
            return en ? cubuklar_.UstGenislik : cubuklar_.UstYukseklik;
        }
        if (std::strcmp(ad, "U.Frames1") == 0 && en) {
            return cubuklar_.UstCerceveGenislik;
        }
        throw AdimHatasi{OzellikYok};
    }

    float terim(const Terim& t) const {
        if (t.denetim == nullptr) {
            return 0;
        }
        if (yerlesim::cubukMu(t.denetim)) {
            return t.isaret * cubuk(t);
        }
        return t.isaret * okuOzellik(bul(t.denetim), t);
    }

    static QTableView* izgara(QWidget* denetim) {
        auto* tablo = qobject_cast<QTableView*>(denetim);
        if (tablo == nullptr) {
            throw AdimHatasi{OzellikYok};
        }
        return tablo;
    }

    static QByteArray sutunAnahtari(int sutun) {
        return QByteArrayLiteral("ColWidth") + QByteArray::number(sutun);
    }

    static float okuOzellik(QWidget* denetim, const Terim& t) {
        switch (t.oz) {
            case Oz::Left:
                return twipOku(denetim, Kenar::Sol);
            case Oz::Top:
                return twipOku(denetim, Kenar::Ust);
            case Oz::Width:
                return twipOku(denetim, Kenar::Genislik);
            case Oz::Height:
                return twipOku(denetim, Kenar::Yukseklik);
            case Oz::ColWidth: {
                QTableView* tablo = izgara(denetim);
                return twipHatirla(tablo, sutunAnahtari(t.sutun).constData(),
                                   tablo->columnWidth(t.sutun), Qt::Horizontal);
            }
            case Oz::RowHeightMin: {
                QTableView* tablo = izgara(denetim);
                return twipHatirla(tablo, "RowHeightMin",
                                   tablo->verticalHeader()->minimumSectionSize(), Qt::Vertical);
            }
            default:
                throw AdimHatasi{OzellikYok};
        }
    }

    static void boyutDenetle(float deger) {
        if (deger < 0) {
            throw AdimHatasi{GecersizDeger};
        }
    }

    static void satirYuksekligi(QTableView* tablo, float deger) {
        const int piksel = twipSakla(tablo, "RowHeightMin", deger, Qt::Vertical);
        QHeaderView* baslik = tablo->verticalHeader();
        baslik->setMinimumSectionSize(piksel);
        if (baslik->defaultSectionSize() < piksel) {
            baslik->setDefaultSectionSize(piksel);
        }
        for (int satir = 0; satir < baslik->count(); ++satir) {
            if (baslik->sectionSize(satir) < piksel) {
                baslik->resizeSection(satir, piksel);
            }
        }
    }

    static void yaz(QWidget* denetim, const Adim& adim, float deger) {
        switch (adim.oz) {
            case Oz::Left:
                twipYaz(denetim, Kenar::Sol, deger);
                return;
            case Oz::Top:
                twipYaz(denetim, Kenar::Ust, deger);
                return;
            case Oz::Width:
                boyutDenetle(deger);
                twipYaz(denetim, Kenar::Genislik, deger);
                return;
            case Oz::Height:
                boyutDenetle(deger);
                twipYaz(denetim, Kenar::Yukseklik, deger);
                return;
            case Oz::ColWidth: {
                QTableView* tablo = izgara(denetim);
                boyutDenetle(deger);
                if (tablo->model() == nullptr || adim.sutun >= tablo->model()->columnCount()) {
                    throw AdimHatasi{AralikDisinda};
                }
                tablo->setColumnWidth(
                    adim.sutun,
                    twipSakla(tablo, sutunAnahtari(adim.sutun).constData(), deger, Qt::Horizontal));
                return;
            }
            case Oz::RowHeightMin:
                boyutDenetle(deger);
                satirYuksekligi(izgara(denetim), deger);
                return;
            case Oz::Visible:
                denetim->setVisible(deger != 0);
                return;
            case Oz::Caption:
                baslikYaz(denetim, QString::fromUtf8(adim.metin));
                return;
            case Oz::Style:
                stilYaz(denetim);
                return;
        }
    }

    static void baslikYaz(QWidget* denetim, const QString& metin) {
        if (auto* cerceve = qobject_cast<Frames*>(denetim)) {
            cerceve->setCaption(metin);
        } else if (auto* etiket = qobject_cast<QLabel*>(denetim)) {
            etiket->setText(metin);
        } else if (auto* dugme = qobject_cast<QAbstractButton*>(denetim)) {
            dugme->setText(metin);
        } else {
            throw AdimHatasi{OzellikYok};
        }
    }

    static void stilYaz(QWidget* denetim) {
        auto* cerceve = qobject_cast<Frames*>(denetim);
        if (cerceve == nullptr) {
            throw AdimHatasi{OzellikYok};
        }
        // An empty theme number counts as 0.
        cerceve->setStil(oturum().TemaNo.trimmed().toInt());
    }

    QWidget* pencere_;
    const CubukOlculeri& cubuklar_;
};

constexpr const char* TasarimBoyu = "onmTasarimBoyu";

// The part of the area the bars leave free: right of the left bar and below the top bar.
QRect serbestAlan(const QWidget* alan, const QWidget* kutu) {
    QRect serbest = alan->rect();
    const auto kenar = [&](const QWidget* cubuk) -> const QWidget* {
        if (cubuk == nullptr) {
            return nullptr;
        }
        const QWidget* c = pencereKutusu(const_cast<QWidget*>(cubuk));
        return c != kutu && c->parentWidget() == alan && c->isVisible() ? c : nullptr;
    };
    if (const QWidget* sol = kenar(kayitliSol)) {
        serbest.setLeft(std::max(serbest.left(), sol->geometry().right() + 1));
    }
    if (const QWidget* ust = kenar(kayitliUst)) {
        serbest.setTop(std::max(serbest.top(), ust->geometry().bottom() + 1));
    }
    return serbest;
}

bool cubukKutusu(const QWidget* kutu) {
    for (const QWidget* cubuk : {kayitliSol.data(), kayitliUst.data()}) {
        if (cubuk != nullptr && pencereKutusu(const_cast<QWidget*>(cubuk)) == kutu) {
            return true;
        }
    }
    return false;
}

// Brings a child window that reaches past the work area back inside it whenever it is shown:
// the placement rows stretch windows by the bars' sizes, which reach past the area's edge.
// Only the stretch is cut: a window never shrinks below its designed size (unless that would put
// it over a bar) or the room its own placed controls take, and moves instead. A window placed
// over a bar moves off it into the free part when it fits there; one whose controls are too
// large for it still reaches over the bar.
void alanaSigdir(QWidget* kutu) {
    const QWidget* alan = kutu->parentWidget();
    if (alan == nullptr || alan->width() <= 0 || alan->height() <= 0) {
        return;
    }
    QSize icerik(0, 0);
    if (const auto* sub = qobject_cast<QMdiSubWindow*>(kutu); sub != nullptr && sub->widget()) {
        const QRect r = sub->widget()->childrenRect();
        icerik = QSize(r.right() + 1, r.bottom() + 1);
    }
    QSize tasarim = kutu->property(TasarimBoyu).toSize().expandedTo(icerik);
    const QRect serbest = cubukKutusu(kutu) ? alan->rect() : serbestAlan(alan, kutu);
    // Beside the bars a window gives up the rest of its designed size before it covers one:
    // only the room its placed controls take holds it.
    if (serbest.top() + tasarim.height() > alan->height()) {
        tasarim.setHeight(icerik.height());
    }
    if (serbest.left() + tasarim.width() > alan->width()) {
        tasarim.setWidth(icerik.width());
    }
    QRect yer = kutu->geometry();
    const auto sigdir = [](int bas, int boy, int enAz, int serbestBas, int alanBoyu) {
        if (bas < serbestBas) {
            bas = serbestBas;
        }
        if (bas + boy > alanBoyu) {
            boy = std::max(alanBoyu - bas, std::min(enAz, boy));
        }
        if (bas + boy > alanBoyu) {
            bas = std::max(0, alanBoyu - boy);
        }
        return std::pair{bas, boy};
    };
    const auto [x, en] =
        sigdir(yer.x(), yer.width(), tasarim.width(), serbest.left(), alan->width());
    const auto [y, boy] =
        sigdir(yer.y(), yer.height(), tasarim.height(), serbest.top(), alan->height());
    yer = QRect(x, y, en, boy);
    if (yer != kutu->geometry()) {
        kutu->setGeometry(yer);
    }
}

class AlanBekcisi : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        // Also when a placement resizes a window already shown; the fitting's own resize
        // does not start another.
        const bool boyut = olay->type() == QEvent::Resize &&
                           static_cast<QWidget*>(nesne)->isVisible() && !sigdiriyor_;
        if (olay->type() == QEvent::Show || boyut) {
            sigdiriyor_ = true;
            alanaSigdir(static_cast<QWidget*>(nesne));
            sigdiriyor_ = false;
        }
        return false;
    }

  private:
    bool sigdiriyor_ = false;
};

QObject* alanBekcisi() {
    static auto* bekci = new AlanBekcisi(qApp);
    return bekci;
}

// One of CERCEVEBOYUTLA's steps; a value the bar refuses leaves it as it was.
void boyutla(QWidget* denetim, Kenar kenar, float deger) {
    if (denetim == nullptr) {
        return;
    }
    const bool boyut = kenar == Kenar::Genislik || kenar == Kenar::Yukseklik;
    if (boyut && deger < 0) {
        return;
    }
    twipYaz(denetim, kenar, deger);
}

}  // namespace

CubukOlculeri cubukOlculeriOku(const QWidget* solframe, const QWidget* ustframe) {
    const QWidget* solCerceve = cocuk(solframe, "Frames2");
    const QWidget* ustCerceve = cocuk(ustframe, "Frames1");
    return {
        .SolGenislik = oku(solframe, Kenar::Genislik),
        .SolYukseklik = oku(solframe, Kenar::Yukseklik),
        .SolCerceveGenislik = oku(solCerceve, Kenar::Genislik),
        .SolCerceveYukseklik = oku(solCerceve, Kenar::Yukseklik),
        .UstGenislik = oku(ustframe, Kenar::Genislik),
        .UstYukseklik = oku(ustframe, Kenar::Yukseklik),
        .UstCerceveGenislik = oku(ustCerceve, Kenar::Genislik),
    };
}

void anaPencereyiTanit(QMdiArea* alan, QWidget* solframe, QWidget* ustframe) {
    kayitliAlan = alan;
    kayitliSol = solframe;
    kayitliUst = ustframe;
}

QMdiArea* cocukPencereAlani() {
    return kayitliAlan;
}

CubukOlculeri cubukOlculeri() {
    return cubukOlculeriOku(kayitliSol, kayitliUst);
}

void CERCEVEBOYUTLA(float W, float H, QWidget* solframe, QWidget* ustframe) {
    QWidget* ustCerceve = cocuk(ustframe, "Frames1");
    boyutla(ustCerceve, Kenar::Genislik, W - 100);
    boyutla(ustframe == nullptr ? nullptr : pencereKutusu(ustframe), Kenar::Genislik, W - 200);
    boyutla(solframe == nullptr ? nullptr : pencereKutusu(solframe), Kenar::Yukseklik, H - 1150);
    boyutla(cocuk(solframe, "Frames2"), Kenar::Yukseklik, H - 1000);

    // The exchange-rate group keeps its distance from the right end of the top bar's frame.
    static const std::pair<const char*, float> grup[] = {
        {"Shape1", -2800}, {"Label1", -2135},     {"Label2", -2495},
        {"Label3", -2495}, {"TxtDvz1Kur", -2135}, {"TxtDvz2Kur", -2135},
    };
    for (const auto& [ad, fark] : grup) {
        if (ustCerceve != nullptr) {
            boyutla(cocuk(ustframe, ad), Kenar::Sol, twipOku(ustCerceve, Kenar::Genislik) + fark);
        }
    }
    static const std::pair<const char*, const char*> dugmeler[] = {
        {"StyleButon8", "TxtDvz1Kur"},
        {"StyleButon9", "TxtDvz2Kur"},
    };
    for (const auto& [dugme, kutu] : dugmeler) {
        if (const QWidget* kutuDenetimi = cocuk(ustframe, kutu)) {
            boyutla(cocuk(ustframe, dugme), Kenar::Sol, twipOku(kutuDenetimi, Kenar::Sol) + 1265);
        }
    }
}

void CERCEVEBOYUTLA(const QWidget* anaPencere, QWidget* solframe, QWidget* ustframe) {
    CERCEVEBOYUTLA(twipOku(anaPencere, Kenar::Genislik), twipOku(anaPencere, Kenar::Yukseklik),
                   solframe, ustframe);
}

namespace {

// The row's steps on the window; a step that fails is reported only when `bildir` says so.
int yerlestir(const yerlesim::Satir& satir, QWidget* pencere, const CubukOlculeri& cubuklar,
              bool bildir) {
    Yerlestirici yerlestirici(pencere, cubuklar);
    for (const Adim& adim : yerlesim::adimlar(satir)) {
        try {
            yerlestirici.uygula(adim);
        } catch (const AdimHatasi& hata) {
            switch (satir.hata) {
                case yerlesim::HataKipi::AdimAdim:
                    continue;
                case yerlesim::HataKipi::IlkteDur:
                    if (bildir) {
                        HATAGOSTER(QStringLiteral(" %1").arg(hata.numara));
                    }
                    return hata.numara;
                case yerlesim::HataKipi::Bildirmeden:
                    return hata.numara;
            }
        }
    }
    return 0;
}

// How many pixels the window's placed controls reach past the part of the area the bars leave
// free, across and down; none for a window outside the area or a bar itself.
QSize serbestAlanTasmasi(QWidget* pencere) {
    QWidget* kutu = pencereKutusu(pencere);
    const QWidget* alan = kutu->parentWidget();
    if (kutu == pencere || alan == nullptr || alan->width() <= 0 || cubukKutusu(kutu)) {
        return {};
    }
    const QRect serbest = serbestAlan(alan, kutu);
    const QRect icerik = pencere->childrenRect();
    const int sol = std::max(kutu->x(), serbest.left());
    const int ust = std::max(kutu->y(), serbest.top());
    return {std::max(0, sol + icerik.right() + 1 - (serbest.right() + 1)),
            std::max(0, ust + icerik.bottom() + 1 - (serbest.bottom() + 1))};
}

}  // namespace

int FORMBOYUTLA(const QString& pencereAdi, QWidget* pencere, const CubukOlculeri& cubuklar) {
    const yerlesim::Satir* satir = yerlesim::satir(pencereAdi);
    if (satir == nullptr || pencere == nullptr) {
        qWarning().noquote() << "Yerleşim tablosunda olmayan pencere:" << pencereAdi;
        return GecersizCagri;
    }
    const int hata = yerlestir(*satir, pencere, cubuklar, true);
    if (hata != 0) {
        return hata;
    }
    // A row stretched by the bars' sizes may reach past the free part (the statement's does):
    // placed again as if the bars' frames were that much smaller, it fits beside them. A
    // layout that cannot shrink so far keeps its first placement.
    const QSize tasma = serbestAlanTasmasi(pencere);
    if (tasma.isNull()) {
        return 0;
    }
    CubukOlculeri dar = cubuklar;
    const float en = pikselTwip(tasma.width(), Qt::Horizontal);
    const float boy = pikselTwip(tasma.height(), Qt::Vertical);
    dar.UstGenislik -= en;
    dar.UstCerceveGenislik -= en;
    dar.SolYukseklik -= boy;
    dar.SolCerceveYukseklik -= boy;
    // Twice: the window is fitted to the area as it is resized, before its controls shrink, so
    // only the second pass sees the room they finally take.
    for (int gecis = 0; gecis < 2; ++gecis) {
        if (yerlestir(*satir, pencere, dar, false) != 0) {
            yerlestir(*satir, pencere, cubuklar, false);
            return 0;
        }
    }
    if (!serbestAlanTasmasi(pencere).isNull()) {
        yerlestir(*satir, pencere, cubuklar, false);
    }
    return 0;
}

float yerlesimOku(QWidget* pencere, const QString& denetim, yerlesim::Oz oz, int sutun) {
    const QByteArray ad = denetim.toUtf8();
    try {
        return Yerlestirici(pencere, CubukOlculeri{}).oku(ad.constData(), oz, sutun);
    } catch (const AdimHatasi&) {
        return 0;
    }
}

int FORMBOYUTLA(const QString& pencereAdi, QWidget* pencere) {
    return FORMBOYUTLA(pencereAdi, pencere, cubukOlculeri());
}

QMdiSubWindow* cocukPencereEkle(QMdiArea* alan, QWidget* pencere) {
    // The frame takes the window's designed size. Left alone, the area sizes a new frame by
    // its size hint, which a window placed in twips (no layout) does not have: the frame stays
    // empty and nothing of the window reaches the screen.
    const QSize tasarim = pencere->size();
    QMdiSubWindow* kutu = alan->addSubWindow(pencere, Qt::SubWindow | Qt::FramelessWindowHint);
    kutu->setAttribute(Qt::WA_DeleteOnClose);
    kutu->resize(tasarim);
    kutu->setProperty(TasarimBoyu, tasarim);
    kutu->installEventFilter(alanBekcisi());
    return kutu;
}

}  // namespace onm
