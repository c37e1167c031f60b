/*
 * Answers Qt's tooltip events for registered controls with tips that carry the instance's own
 * colours, margins, width limit and display time. `Create` makes the event filter object that
 * holds the tool list and the look; the other members reach it through `pencere_` and test it for
 * null first. `AddTool` stores a finished text, header line included, and installs the filter on
 * the control. When the tooltip event arrives, the filter looks the control up, turns its text
 * into rich text and hands it to `QToolTip`. Deleted controls drop out at the next lookup or
 * count.
 */
#include "shell/clsToolTip.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPalette>
#include <QRegularExpression>
#include <QToolTip>
#include <algorithm>
#include <ranges>

#include "platform/widgets/Renk.h"

namespace onm {

// The tip window of one instance: the registered controls with their texts and the tip's
// look. It shows a control's tip when Qt asks for it.
class ToolTipPenceresi : public QObject {
  public:
    // The QPointer turns null by itself when the control is deleted, which is how `temizle`
    // recognises entries that have lost their control.
    struct Arac {
        QPointer<QWidget> denetim;
        QString metin;
    };

    // Starts from the tooltip palette as it stands at creation, so `BackColor` and `ForeColor`
    // answer usable values before any colour has been set.
    ToolTipPenceresi() {
        const QPalette palet = QToolTip::palette();
        zemin = windowsDegeri(palet.color(QPalette::ToolTipBase));
        yazi = windowsDegeri(palet.color(QPalette::ToolTipText));
    }

    ~ToolTipPenceresi() override {
        for (const Arac& arac : araclar) {
            if (!arac.denetim.isNull()) {
                arac.denetim->removeEventFilter(this);
            }
        }
    }

    // A control deleted since it was added is no tool any more.
    void temizle() {
        std::erase_if(araclar, [](const Arac& a) { return a.denetim.isNull(); });
    }

    // Points into the vector, so the result holds only until the next add, removal or purge. Null
    // means the control is not registered.
    Arac* bul(const QWidget* denetim) {
        temizle();
        const auto yer = std::find_if(araclar.begin(), araclar.end(),
                                      [&](const Arac& a) { return a.denetim == denetim; });
        return yer == araclar.end() ? nullptr : &*yer;
    }

    // Does not look for duplicates: `AddTool` must have ruled them out with `bul` before calling.
    void ekle(QWidget* denetim, const QString& metin) {
        araclar.push_back({denetim, metin});
        denetim->installEventFilter(this);
    }

    void cikar(QWidget* denetim) {
        denetim->removeEventFilter(this);
        std::erase_if(araclar, [&](const Arac& a) { return a.denetim == denetim; });
    }

    std::vector<Arac> araclar;
    quint32 zemin = 0;
    quint32 yazi = 0;
    int ilk = 500;
    // The delay passed to `showText` as the tip's display time, in milliseconds.
    int kaybolma = 5000;
    int yeniden = 100;
    // Indexed in the order left, top, right, bottom, in pixels.
    int kenarlar[4] = {0, 0, 0, 0};
    int enGenis = -1;

  protected:
    // Returning false lets the event go on to the control as if no filter were there, which
    // happens for other events, unknown controls and empty texts. True ends its handling once the
    // tip is shown.
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() != QEvent::ToolTip) {
            return false;
        }
        Arac* arac = bul(static_cast<QWidget*>(nesne));
        if (arac == nullptr || arac->metin.isEmpty()) {
            return false;
        }
        QPalette palet = QToolTip::palette();
        palet.setColor(QPalette::ToolTipBase, windowsRengi(zemin));
        palet.setColor(QPalette::ToolTipText, windowsRengi(yazi));
        // The tooltip palette belongs to the whole application, so it is set again before every
        // tip; otherwise a tip could appear in the colours of another instance.
        QToolTip::setPalette(palet);
        QToolTip::showText(static_cast<QHelpEvent*>(olay)->globalPos(), bicimli(arac->metin),
                           arac->denetim, {}, kaybolma);
        return true;
    }

  private:
    // The text as rich text: its margins around it, its lines broken at the maximum width.
    QString bicimli(const QString& metin) const {
        // Escaping comes first, or the inserted break tags would be escaped as well. The CR LF
        // pair is replaced before the single LF so that no CR is left in the text.
        QString govde = metin.toHtmlEscaped();
        govde.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
        govde.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        QString genislik;
        if (enGenis > 0) {
            const QFontMetrics olcu(QToolTip::font());
            const QStringList satirlar = metin.split(QRegularExpression(QStringLiteral("\r?\n")));
            const int enUzun =
                std::ranges::max(satirlar | std::views::transform([&](const QString& s) {
                                     return olcu.horizontalAdvance(s);
                                 }));
            // The width is a limit, not a fixed size: with a limit of 200, a longest line of 350
            // pixels gives width 200, while one of 150 gives no width and the tip stays as narrow
            // as its text.
            if (enUzun > enGenis) {
                genislik = QStringLiteral(" width=\"%1\"").arg(enGenis);
            }
        }
        // The text is filled in last, because a percent sign with a digit inside it would
        // otherwise be taken for a place marker by a later `arg`.
        return QStringLiteral(
                   "<table cellspacing=\"0\" cellpadding=\"0\"%1 style=\"margin-left:%2px;"
                   " margin-top:%3px; margin-right:%4px; margin-bottom:%5px\">"
                   "<tr><td>%6</td></tr></table>")
            .arg(genislik)
            .arg(kenarlar[Sol])
            .arg(kenarlar[Ust])
            .arg(kenarlar[Sag])
            .arg(kenarlar[Alt])
            .arg(govde);
    }

    enum { Sol, Ust, Sag, Alt };
};

clsToolTip::clsToolTip() = default;

// Defined here, where the tip window's type is complete, since the `unique_ptr` has to delete it.
clsToolTip::~clsToolTip() = default;

bool clsToolTip::Create(QWidget* ust) {
    // Qt's tips need no owner window: the parent only says which window the tips serve.
    Q_UNUSED(ust);
    if (pencere_ == nullptr) {
        pencere_ = std::make_unique<ToolTipPenceresi>();
    }
    return pencere_ != nullptr;
}

// The address of the filter object serves as the handle: an identity to compare, not a system
// window handle. It is 0 before `Create`.
quintptr clsToolTip::hWnd() const {
    return reinterpret_cast<quintptr>(pencere_.get());
}

QString clsToolTip::basliklaMetin(const QString& metin) const {
    if (baslikGoster_ && !baslik_.isEmpty()) {
        return baslik_ + QStringLiteral("\r\n") + metin;
    }
    return metin;
}

// A control with an empty text is registered and counted, but gets no header line and shows no
// tip. A later `setToolText` can give it one.
bool clsToolTip::AddTool(QWidget* denetim, const QString& metin) {
    if (!fIsWindow(denetim) || pencere_ == nullptr || pencere_->bul(denetim) != nullptr) {
        return false;
    }
    const QString tam = metin.isEmpty() ? QString() : basliklaMetin(metin);
    // Grows but never shrinks: a text of 10 characters gives 11, and a shorter one afterwards
    // leaves it at 11.
    metinBoyu_ = std::max<int>(metinBoyu_, tam.size() + 1);
    pencere_->ekle(denetim, tam);
    return true;
}

bool clsToolTip::RemoveTool(QWidget* denetim) {
    if (pencere_ == nullptr || denetim == nullptr || pencere_->bul(denetim) == nullptr) {
        return false;
    }
    pencere_->cikar(denetim);
    return true;
}

bool clsToolTip::HasToolTip(QWidget* denetim) const {
    return pencere_ != nullptr && denetim != nullptr && pencere_->bul(denetim) != nullptr;
}

// Purges before counting, so controls deleted since the last call are not included.
int clsToolTip::ToolCount() const {
    if (pencere_ == nullptr) {
        return 0;
    }
    pencere_->temizle();
    return static_cast<int>(pencere_->araclar.size());
}

QString clsToolTip::ToolText(QWidget* denetim) const {
    if (pencere_ == nullptr || denetim == nullptr) {
        return {};
    }
    const ToolTipPenceresi::Arac* arac = pencere_->bul(denetim);
    if (arac == nullptr) {
        return {};
    }
    // The stored text is given back up to its first null character, if it has one.
    const qsizetype sifir = arac->metin.indexOf(QChar(0));
    return sifir < 0 ? arac->metin : arac->metin.left(sifir);
}

void clsToolTip::setToolText(QWidget* denetim, const QString& metin) {
    if (pencere_ == nullptr) {
        return;
    }
    if (metin.isEmpty()) {
        RemoveTool(denetim);
        return;
    }
    ToolTipPenceresi::Arac* arac = denetim == nullptr ? nullptr : pencere_->bul(denetim);
    if (arac == nullptr) {
        return;
    }
    // The header is put in front again, so callers pass the bare text; passing back what
    // `ToolText` returned would repeat the header.
    arac->metin = basliklaMetin(metin);
    metinBoyu_ = std::max<int>(metinBoyu_, arac->metin.size() + 1);
}

quint32 clsToolTip::BackColor() const {
    return pencere_ == nullptr ? 0 : pencere_->zemin;
}

void clsToolTip::setBackColor(quint32 renk) {
    if (pencere_ != nullptr) {
        pencere_->zemin = renk;
    }
}

quint32 clsToolTip::ForeColor() const {
    return pencere_ == nullptr ? 0 : pencere_->yazi;
}

void clsToolTip::setForeColor(quint32 renk) {
    if (pencere_ != nullptr) {
        pencere_->yazi = renk;
    }
}

int clsToolTip::DelayTime(int tur) const {
    if (pencere_ == nullptr) {
        return 0;
    }
    // The mask folds larger numbers onto the four kinds: 5 is read as 1, `Yeniden`. `Otomatik`
    // answers the initial delay.
    switch (tur & 3) {
        case Yeniden:
            return pencere_->yeniden;
        case Kaybolma:
            return pencere_->kaybolma;
        default:
            return pencere_->ilk;
    }
}

void clsToolTip::setDelayTime(int tur, int milisaniye) {
    if (pencere_ == nullptr) {
        return;
    }
    switch (tur & 3) {
        case Otomatik:
            pencere_->ilk = milisaniye;
            // With 1000 the three delays become 1000, 10000 and 200; the defaults 500, 5000 and
            // 100 stand in the same proportions.
            pencere_->kaybolma = milisaniye * 10;
            pencere_->yeniden = milisaniye / 5;
            break;
        case Yeniden:
            pencere_->yeniden = milisaniye;
            break;
        case Kaybolma:
            pencere_->kaybolma = milisaniye;
            break;
        case Ilk:
            pencere_->ilk = milisaniye;
            break;
    }
}

int clsToolTip::Margin(int kenar) const {
    if (pencere_ == nullptr || kenar < Sol || kenar > Alt) {
        return 0;
    }
    return pencere_->kenarlar[kenar];
}

void clsToolTip::setMargin(int kenar, int piksel) {
    if (pencere_ != nullptr && kenar >= Sol && kenar <= Alt) {
        pencere_->kenarlar[kenar] = piksel;
    }
}

int clsToolTip::MaxTipWidth() const {
    // The low 16 bits are answered: -1 reads back as 65535, and a stored 70000 as 4464.
    return pencere_ == nullptr ? 0 : pencere_->enGenis & 0xFFFF;
}

void clsToolTip::setMaxTipWidth(int piksel) {
    if (pencere_ != nullptr) {
        pencere_->enGenis = piksel < 1 ? -1 : piksel;
    }
}

// Registered texts already contain the header they were given, so a new one does not reach them
// until their text is set again.
void clsToolTip::setToolTipHeader(const QString& baslik) {
    baslik_ = baslik;
    baslikGoster_ = true;
}

}  // namespace onm
