/*
 * Walks the widget tree below a window and gathers a line of text for each place where something
 * shown is cut or covered. For each child the walk measures its text, checks whether it reaches
 * past its parent, and goes down into it unless it is a composite control; the children of one
 * parent are then compared in pairs for overlaps. Sizes come from the widgets' own font metrics,
 * style and geometry, so the window must be laid out before it is checked. The faults collect in
 * one list that the walk shares, and a pixel of tolerance applies to every measure.
 */
#include "ekran/GorunumDenetimi.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

#include "platform/widgets/Frames.h"
#include "platform/widgets/UygulamaGorunumu.h"

namespace onm::test {
namespace {

// Pixels a text may lack before it counts as cut: anti-aliased edges of the last letter.
constexpr int Pay = 1;

// The class name stands in for a missing object name, so a fault line can still be traced to a
// kind of control.
QString ad(const QWidget* w) {
    const QString nesne = w->objectName();
    return nesne.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : nesne;
}

// A button's or label's text as drawn: mnemonics gone, one entry per line.
QStringList satirlar(QString metin) {
    // A doubled ampersand is a drawn one, so it is parked as \x01 while the single ones are
    // removed: "&Kaydet && Kapat" becomes "Kaydet & Kapat". Removing first would lose both kinds.
    metin.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    metin.remove(QLatin1Char('&'));
    metin.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return metin.split(QLatin1Char('\n'));
}

// Width in pixels of the widest entry, since the lines are drawn under one another; 0 for an empty
// list.
int enGenis(const QFontMetrics& fm, const QStringList& metinler) {
    int en = 0;
    for (const QString& m : metinler) {
        en = std::max(en, fm.horizontalAdvance(m));
    }
    return en;
}

// Carries the state of one walk: the window it started from and the faults found so far. It reads
// the widgets through const pointers and changes nothing in them.
class Denetci {
  public:
    explicit Denetci(const QWidget* pencere) : pencere_(pencere) {}

    QStringList hatalar;

    // Checks everything below ust, depth first: the faults inside a child come before the overlaps
    // among its siblings. The text of ust itself is not measured, so the window's own widget is
    // only a starting point.
    void dolas(const QWidget* ust) {
        QList<const QWidget*> gorunenler;
        // Every page of a tab or stack is looked at, not only the one in front.
        const bool sayfalar = qobject_cast<const QStackedWidget*>(ust) != nullptr;
        for (const QObject* o : ust->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            // isHidden() is the widget's own flag, while isVisible() would also be false for a
            // control whose page is behind another. Controls on a back page are therefore kept,
            // and the hidden page itself is let through because its parent is a stack. Separate
            // windows and widgets without area are left out.
            if (w == nullptr || w->isWindow() || (w->isHidden() && !sayfalar) || w->width() <= 0 ||
                w->height() <= 0) {
                continue;
            }
            metniDenetle(w);
            tasma(ust, w);
            // Kept in the order of children(), which is the stacking order of siblings; ortusmeler
            // relies on a later entry lying above an earlier one.
            gorunenler << w;
            // The inner parts of a composite control (a box's arrow, a grid's scroll bars)
            // are its own business.
            if (!bilesik(w)) {
                dolas(w);
            }
        }
        // The pages of a stack lie on one another by their nature.
        if (!sayfalar) {
            ortusmeler(gorunenler);
        }
    }

  private:
    // These are measured as a whole and never entered. A table is a QAbstractScrollArea, so its
    // headings are checked from the table itself in metniDenetle, not by walking into its header
    // widget.
    static bool bilesik(const QWidget* w) {
        return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w) ||
               qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QProgressBar*>(w);
    }

    // The one place where a text that does not fit is put into words for labels, buttons and
    // captions. yon names the direction that lacks room, "en" for width and "boy" for height;
    // gereken and olan are both in pixels.
    void kesik(const QWidget* w, const QString& metin, int gereken, int olan,
               const char* yon = "en") {
        hatalar << QStringLiteral("%1: %2 \"%3\" sığmıyor (%4 %5 px gerek, %6 px var)")
                       .arg(pencere_->objectName(), ad(w), metin, QLatin1String(yon))
                       .arg(gereken)
                       .arg(olan);
    }

    // The first matching type decides which measure is used. Types not named here, such as edits
    // and combo boxes, have no text check, though they still count for overflow and overlap.
    void metniDenetle(const QWidget* w) {
        if (const auto* etiket = qobject_cast<const QLabel*>(w)) {
            etiketDenetle(etiket);
        } else if (const auto* kutu = qobject_cast<const QCheckBox*>(w)) {
            isaretliDenetle(kutu, QStyle::PM_IndicatorWidth);
        } else if (const auto* secenek = qobject_cast<const QRadioButton*>(w)) {
            isaretliDenetle(secenek, QStyle::PM_ExclusiveIndicatorWidth);
        } else if (const auto* dugme = qobject_cast<const QPushButton*>(w)) {
            dugmeDenetle(dugme);
        } else if (const auto* grup = qobject_cast<const QGroupBox*>(w)) {
            if (!grup->title().isEmpty()) {
                // The title needs its own width plus 16 px. A title 90 px wide needs 106, which
                // passes in a box of 105 because of Pay and is reported in one of 104.
                const int gereken = grup->fontMetrics().horizontalAdvance(grup->title()) + 16;
                if (gereken > grup->width() + Pay) {
                    kesik(grup, grup->title(), gereken, grup->width());
                }
            }
        } else if (const auto* cerceve = qobject_cast<const Frames*>(w)) {
            // A Frames panel follows the same rule as a group box: caption width plus 16 px, and
            // no check without a caption.
            if (!cerceve->Caption().isEmpty()) {
                const int gereken =
                    cerceve->fontMetrics().horizontalAdvance(cerceve->Caption()) + 16;
                if (gereken > cerceve->width() + Pay) {
                    kesik(cerceve, cerceve->Caption(), gereken, cerceve->width());
                }
            }
        } else if (const auto* tablo = qobject_cast<const QTableView*>(w)) {
            basliklariDenetle(tablo);
        }
    }

    void etiketDenetle(const QLabel* e) {
        const QString metin = e->text();
        // Rich text is left out because its markup would be measured as if it were drawn.
        if (metin.isEmpty() || Qt::mightBeRichText(metin)) {
            return;
        }
        // The room left for the text once the frame and the margin on each side are taken off.
        const QRect alan =
            e->contentsRect().adjusted(e->margin(), e->margin(), -e->margin(), -e->margin());
        const QFontMetrics fm = e->fontMetrics();
        if (e->wordWrap()) {
            // A wrapped label breaks its text to the width it has, so only its height can fall
            // short. heightForWidth already counts frame and margin, which is why it is compared
            // with the full height and not with alan.
            const int gereken = e->heightForWidth(e->width());
            if (gereken > e->height() + Pay) {
                kesik(e, metin, gereken, e->height(), "boy");
            }
            return;
        }
        const QStringList s = satirlar(metin);
        const int en = enGenis(fm, s);
        if (en > alan.width() + Pay) {
            kesik(e, metin, en, alan.width());
        }
        // The space under the baseline of the last line is not asked for. With a font 16 px high
        // and a descent of 3, two lines need 32 - 3 = 29 px and still pass in 28.
        const int boy = fm.height() * static_cast<int>(s.size()) - fm.descent();
        if (boy > alan.height() + Pay) {
            kesik(e, metin, boy, alan.height(), "boy");
        }
    }

    // Shared by check boxes and option buttons, which differ only in the metric for their mark.
    // Mark, gap and text stand side by side: 13 + 6 + 80 needs 99 px.
    void isaretliDenetle(const QAbstractButton* b, QStyle::PixelMetric isaret) {
        if (b->text().isEmpty()) {
            return;
        }
        const QStyle* st = b->style();
        const int gereken = st->pixelMetric(isaret, nullptr, b) +
                            st->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b) +
                            enGenis(b->fontMetrics(), satirlar(b->text()));
        if (gereken > b->width() + Pay) {
            kesik(b, b->text(), gereken, b->width());
        }
    }

    void dugmeDenetle(const QPushButton* b) {
        if (b->text().isEmpty()) {
            return;
        }
        // 4 px go to the text and, with an icon, its width and 4 more: a text of 60 with a 16 px
        // icon needs 60 + 4 + 16 + 4 = 84.
        int gereken = enGenis(b->fontMetrics(), satirlar(b->text())) + 4;
        if (!b->icon().isNull()) {
            gereken += b->iconSize().width() + 4;
        }
        if (gereken > b->width() + Pay) {
            kesik(b, b->text(), gereken, b->width());
        }
        const int boy = b->fontMetrics().height() - b->fontMetrics().descent();
        if (boy > b->height() + Pay) {
            kesik(b, b->text(), boy, b->height(), "boy");
        }
    }

    void basliklariDenetle(const QTableView* t) {
        const QHeaderView* h = t->horizontalHeader();
        // Without a shown header or a model there are no headings to measure.
        if (h == nullptr || !h->isVisible() || t->model() == nullptr) {
            return;
        }
        const QFontMetrics fm(h->font());
        // The style keeps this margin on both sides of a heading, hence twice.
        const int kenar = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int i = 0; i < h->count(); ++i) {
            // Hidden columns, and columns of no width, draw no heading that could be cut.
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) {
                continue;
            }
            const QString metin = t->model()->headerData(i, Qt::Horizontal).toString();
            if (metin.isEmpty()) {
                continue;
            }
            // An ampersand in a heading is drawn as it stands, so the text is only split into
            // lines and does not go through satirlar.
            const int gereken = enGenis(fm, metin.split(QLatin1Char('\n'))) + kenar;
            if (gereken > h->sectionSize(i) + Pay) {
                hatalar << QStringLiteral("%1: %2 başlığı \"%3\" sığmıyor (%4 px gerek, %5 px var)")
                               .arg(pencere_->objectName(), ad(t), metin)
                               .arg(gereken)
                               .arg(h->sectionSize(i));
            }
        }
    }

    // A control reaching past its panel is cut off at the panel's edge.
    void tasma(const QWidget* ust, const QWidget* w) {
        // A page not in front has the size of its stack once it comes forward.
        const auto* yigin = qobject_cast<const QStackedWidget*>(ust->parentWidget());
        // The page's and the stack's own rectangles both start at 0,0, so one can stand in for the
        // other when it is compared with a child's geometry.
        const QRect alan = yigin != nullptr ? yigin->rect() : ust->rect();
        // A panel cut at its parent's edge loses only a border; what holds a text or takes
        // input is looked at.
        if (ust == pencere_ || qobject_cast<const QStackedWidget*>(ust) != nullptr || bos(w) ||
            kap(w) || alan.contains(w->geometry())) {
            return;
        }
        // The part of the control outside the panel, as one box. In a panel of 200x100, a control
        // at 180,40 sized 50x20 leaves 30x20 outside. One past a corner leaves an L shape, and its
        // box can be as large as the whole control.
        const QRect disari = QRegion(w->geometry()).subtracted(alan).boundingRect();
        if (disari.width() > Pay && disari.height() > Pay) {
            hatalar << QStringLiteral("%1: %2 \"%3\" %4 dışına taşıyor (%5x%6 px)")
                           .arg(pencere_->objectName(), ad(w), yazi(w), ad(ust))
                           .arg(disari.width())
                           .arg(disari.height());
        }
    }

    // A panel, frame or page: something that holds other controls.
    static bool kap(const QWidget* w) {
        // Counted by exclusion: whatever is neither composite nor a label is taken for a panel,
        // including types this code does not know.
        return !bilesik(w) && qobject_cast<const QLabel*>(w) == nullptr;
    }

    // A label with no text draws nothing: it covers nothing.
    static bool bos(const QWidget* w) {
        const auto* e = qobject_cast<const QLabel*>(w);
        return e != nullptr && e->text().isEmpty() && e->pixmap().isNull();
    }

    // Compares each pair of siblings once, with a the lower and b the upper of the two. Their
    // geometries can be compared directly because both are given in the coordinates of the same
    // parent.
    void ortusmeler(const QList<const QWidget*>& gorunenler) {
        for (qsizetype i = 0; i < gorunenler.size(); ++i) {
            const QWidget* a = gorunenler[i];
            // The mark on either one of a pair takes the pair out, so a panel stacked by design
            // needs it only on itself.
            if (bos(a) || a->property(UstUsteTasarim).toBool()) {
                continue;
            }
            for (qsizetype j = i + 1; j < gorunenler.size(); ++j) {
                const QWidget* b = gorunenler[j];
                if (bos(b) || b->property(UstUsteTasarim).toBool()) {
                    continue;
                }
                // b lies above a (later among its siblings): a control above a panel shows
                // whole; a panel or control above a control hides it.
                if (kap(a) && !kap(b)) {
                    // A button above a panel is the normal case and ends here. A panel above a
                    // button, two panels, or two controls go on to the measurement.
                    continue;
                }
                const QRect kesisim = a->geometry() & b->geometry();
                // Both directions must pass the tolerance: controls that share an edge one pixel
                // wide are not reported, however long the edge is.
                if (kesisim.width() > Pay && kesisim.height() > Pay) {
                    hatalar << QStringLiteral("%1: %2 \"%3\" ile %4 \"%5\" üst üste (%6x%7 px)")
                                   .arg(pencere_->objectName(), ad(a), yazi(a), ad(b), yazi(b))
                                   .arg(kesisim.width())
                                   .arg(kesisim.height());
                }
            }
        }
    }

    // The text that identifies a control in a fault line, unaltered, so mnemonic ampersands stay
    // in it. Other types give an empty string and are known by their name alone.
    static QString yazi(const QWidget* w) {
        if (const auto* e = qobject_cast<const QLabel*>(w)) {
            return e->text();
        }
        if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            return b->text();
        }
        if (const auto* f = qobject_cast<const Frames*>(w)) {
            return f->Caption();
        }
        if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            return g->title();
        }
        return {};
    }

    // Not owned. It must outlive the walk: its name heads each fault line, and tasma compares
    // against it to recognise the window's direct children.
    const QWidget* pencere_;
};

}  // namespace

// Each call starts with an empty list, so windows can be checked one after another. The pointer
// must not be null, since the walk reads its children at once.
QStringList gorunumHatalari(const QWidget* pencere) {
    Denetci d(pencere);
    d.dolas(pencere);
    return d.hatalar;
}

}  // namespace onm::test
