/*
 * Lets a date be typed as one text, both in the date box and in plain line edits. Each digit or
 * separator goes to a TarihYazimi, whose text and caret are then written back to the line edit.
 * The date box also keeps the date it had at the first key and filters the application's events
 * until the typing ends; it then takes the typed date, or restores the old one and shows a
 * message.
 */
#include "platform/widgets/TarihKutusu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "core/Bildirim.h"
#include "platform/widgets/Twip.h"

namespace onm {
namespace {

// The character a key types into a date, if it types one: a digit or a separator, with no
// command key held.
std::optional<QChar> tarihHarfi(const QKeyEvent* olay) {
    const QString metin = olay->text();
    // Keypad and Shift do not make a key a command: a keypad digit counts as typing, Ctrl+1 does
    // not.
    const Qt::KeyboardModifiers komut =
        olay->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (metin.size() != 1 || komut != Qt::NoModifier || !TarihYazimi::alir(metin[0])) {
        return std::nullopt;
    }
    return metin[0];
}

// Where the typing starts: the part the caret or the selection stands in.
TarihYazimi::Bolum satirBolumu(const QLineEdit* satir) {
    // With a selection the caret may stand at either end, so the selection's start decides.
    const int konum = satir->hasSelectedText() ? satir->selectionStart() : satir->cursorPosition();
    return TarihYazimi::bolumu(satir->text(), konum);
}

// The line edit owns this filter as its child, and the object name is the mark tarihSatiriMi looks
// for.
class TarihSatiri final : public QObject {
  public:
    static constexpr const char* Ad = "onmTarihSatiri";

    explicit TarihSatiri(QLineEdit* satir) : QObject(satir), satir_(satir) {
        setObjectName(QLatin1String(Ad));
        satir->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*nesne*/, QEvent* olay) override {
        switch (olay->type()) {
            case QEvent::KeyPress:
                return tus(static_cast<QKeyEvent*>(olay));
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::FocusOut:
                // The next key then starts a new typing from wherever the caret stands by that
                // time. The event itself still reaches the line edit.
                yazim_.bitir();
                return false;
            default:
                return false;
        }
    }

  private:
    bool tus(const QKeyEvent* olay) {
        const std::optional<QChar> harf = tarihHarfi(olay);
        if (!harf || satir_->isReadOnly()) {
            yazim_.bitir();
            return false;
        }
        if (!yazim_.suruyor()) {
            const QString metin = satir_->text();
            // An empty or wholly selected text is typed from the beginning instead of from the
            // caret's part.
            const bool bastan = metin.trimmed().isEmpty() ||
                                (satir_->hasSelectedText() && satir_->selectedText() == metin);
            yazim_.basla(metin, satirBolumu(satir_), bastan);
        }
        yazim_.tus(*harf);
        satir_->setText(yazim_.metin());
        satir_->setCursorPosition(yazim_.imlec());
        // setText reports only textChanged, so the user's edit has to be announced here.
        emit satir_->textEdited(satir_->text());
        return true;
    }

    QLineEdit* satir_;
    TarihYazimi yazim_;
};

}  // namespace

TarihKutusu::TarihKutusu(QWidget* ust) : QDateEdit(ust) {
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
}

TarihYazimi::Bolum TarihKutusu::imlecBolumu() const {
    return satirBolumu(lineEdit());
}

void TarihKutusu::keyPressEvent(QKeyEvent* olay) {
    const std::optional<QChar> harf = tarihHarfi(olay);
    if (harf && !isReadOnly()) {
        if (!yazim_.suruyor()) {
            // Kept at the first key only: goster may change the date on later keys, and a refusal
            // must return to the date from before the typing.
            onceki_ = date();
            yazim_.basla(lineEdit()->text(), imlecBolumu(), false);
            // A press anywhere ends the typing first: a button that takes no focus reads the
            // date typed, not the one before it.
            qApp->installEventFilter(this);
        }
        yazim_.tus(*harf);
        goster();
        olay->accept();
        return;
    }
    // When the typed date is refused the key is swallowed, so that it does not act on the restored
    // date.
    if (yazim_.suruyor() && !yazimiBitir()) {
        olay->accept();
        return;
    }
    QDateEdit::keyPressEvent(olay);
}

// The date is taken as soon as the text is one, so that whatever reads the box meanwhile reads
// what it shows; the text stays as typed until the typing ends.
void TarihKutusu::goster() {
    if (const std::optional<QDate> tarih = yazim_.tamTarih()) {
        setDate(*tarih);
    }
    // setDate rewrites the line edit, so the typed text goes back in after it, with signals held
    // so that QDateEdit does not read a half typed text.
    const QSignalBlocker dur(lineEdit());
    lineEdit()->setText(yazim_.metin());
    lineEdit()->setCursorPosition(yazim_.imlec());
}

// Replaces the typed text with the date in the display format: 5 March 2024 becomes 05.03.2024.
void TarihKutusu::kendiMetni() {
    const QSignalBlocker dur(lineEdit());
    lineEdit()->setText(textFromDateTime(dateTime()));
}

bool TarihKutusu::yazimiBitir() {
    if (!yazim_.suruyor()) {
        return true;
    }
    qApp->removeEventFilter(this);
    // The result is read before the typing is ended, and the typing is ended before the message: a
    // loss of focus the message causes comes back into this method, finds nothing under way and
    // returns at once.
    const std::optional<QDate> tarih = yazim_.tarih();
    yazim_.bitir();
    setDate(tarih.value_or(onceki_));
    kendiMetni();
    if (!tarih) {
        mesajGoster(HataliTarih);
    }
    return tarih.has_value();
}

void TarihKutusu::focusOutEvent(QFocusEvent* olay) {
    yazimiBitir();
    QDateEdit::focusOutEvent(olay);
}

void TarihKutusu::mousePressEvent(QMouseEvent* olay) {
    yazimiBitir();
    QDateEdit::mousePressEvent(olay);
}

void TarihKutusu::wheelEvent(QWheelEvent* olay) {
    // Settled first, so that the wheel steps from the date typed.
    yazimiBitir();
    QDateEdit::wheelEvent(olay);
}

bool TarihKutusu::eventFilter(QObject* nesne, QEvent* olay) {
    const QEvent::Type tur = olay->type();
    // Presses anywhere in the application count, but the wheel only over this box's own text.
    if (tur == QEvent::MouseButtonPress || tur == QEvent::MouseButtonDblClick ||
        (tur == QEvent::Wheel && nesne == lineEdit())) {
        yazimiBitir();
    }
    return false;
}

TarihKutusu* tarihKutusu(QWidget* ust, const char* ad, float sol, float tepe, float en) {
    // The height is fixed at 315 twips, which is 21 pixels at 96 dpi.
    return denetim<TarihKutusu>(ust, ad, sol, tepe, en, 315);
}

void tarihSatiriYap(QLineEdit* satir) {
    new TarihSatiri(satir);
}

bool tarihSatiriMi(const QLineEdit* satir) {
    return satir->findChild<QObject*>(QLatin1String(TarihSatiri::Ad), Qt::FindDirectChildrenOnly) !=
           nullptr;
}

}  // namespace onm
