#include "shell/windows/SortBtnDrawGrid.h"

#include "platform/IniDatei.h"
#include "platform/Leerlauf.h"
#include "platform/windows/Meldungen.h"
#include "shell/Globals.h"
#include "shell/windows/BitmapContainer.h"
#include "shell/windows/Drucker.h"
#include "shell/windows/Farbe.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QIODevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <algorithm>
#include <new>

// ---------------------------------------------------------------------------------
// The inner grid

TDrawGrid::TDrawGrid(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setTracking(true);
    bereichAktualisieren();
}

int TDrawGrid::zeilenAbstand() const { return fRowHeight + ((fOptions & goHorzLine) ? 1 : 0); }

int TDrawGrid::spaltenX(int col) const {
    const int linie = (fOptions & goVertLine) ? 1 : 0;
    int x = 0;
    for (int k = 0; k < col && k < fColCount; ++k) x += fColWidths[static_cast<size_t>(k)] + linie;
    return x;
}

void TDrawGrid::SetColCount(int n) {
    n = std::clamp(n, 1, kMaxGridSpalten);
    if (n == fColCount) return;
    fColCount = n;
    fCurCol = std::min(fCurCol, n - 1);
    fAnchorCol = std::min(fAnchorCol, n - 1);
    viewport()->update();
}

void TDrawGrid::SetRowCount(int n) {
    n = std::max(0, n);
    if (n == fRowCount) return;
    fRowCount = n;
    const int letzte = std::max(0, n - 1);
    fCurRow = std::min(fCurRow, letzte);
    fAnchorRow = std::min(fAnchorRow, letzte);
    bereichAktualisieren();
    viewport()->update();
}

void TDrawGrid::SetDefaultRowHeight(int h) {
    h = std::max(1, h);
    if (h == fRowHeight) return;
    fRowHeight = h;
    bereichAktualisieren();
    viewport()->update();
}

int TDrawGrid::ColWidths(int col) const {
    if (col < 0 || col >= kMaxGridSpalten) return 0;
    return fColWidths[static_cast<size_t>(col)];
}

void TDrawGrid::SetColWidths(int col, int breite) {
    if (col < 0 || col >= kMaxGridSpalten) return;
    breite = std::max(0, breite);
    if (fColWidths[static_cast<size_t>(col)] == breite) return;
    fColWidths[static_cast<size_t>(col)] = breite;
    viewport()->update();
}

void TDrawGrid::SetColor(TColor c) {
    if (c == fColor) return;
    fColor = c;
    viewport()->update();
}

void TDrawGrid::SetOptions(TGridOptions o) {
    if (o == fOptions) return;
    fOptions = o;
    verticalScrollBar()->setTracking(o & goThumbTracking);
    bereichAktualisieren();
    viewport()->update();
}

int TDrawGrid::TopRow() const { return verticalScrollBar()->value(); }

void TDrawGrid::SetTopRow(int row) {
    QScrollBar* sb = verticalScrollBar();
    sb->setValue(std::clamp(row, 0, sb->maximum()));
}

int TDrawGrid::VisibleRowCount() const {
    const int linie = (fOptions & goHorzLine) ? 1 : 0;
    return std::max(1, (viewport()->height() + linie) / zeilenAbstand());
}

void TDrawGrid::bereichAktualisieren() {
    const int sichtbar = VisibleRowCount();
    QScrollBar* sb = verticalScrollBar();
    sb->setRange(0, std::max(0, fRowCount - sichtbar));
    sb->setPageStep(sichtbar);
}

void TDrawGrid::scrollContentsBy(int, int) { viewport()->update(); }

bool TDrawGrid::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Resize) {
        bereichAktualisieren();
        if (OnResize) OnResize();
    }
    if (e->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(e);
        const QString text = OnCellHint ? OnCellHint(h->pos()) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
            e->ignore();
        } else {
            int c, r;
            MouseToCell(h->pos().x(), h->pos().y(), c, r);
            QToolTip::showText(h->globalPos(), text, viewport(), CellRect(c, r));
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(e);
}

TGridRect TDrawGrid::Selection() const {
    TGridRect r;
    r.Left = std::min(fAnchorCol, fCurCol);
    r.Right = std::max(fAnchorCol, fCurCol);
    r.Top = std::min(fAnchorRow, fCurRow);
    r.Bottom = std::max(fAnchorRow, fCurRow);
    if (fOptions & goRowSelect) {
        r.Left = 0;
        r.Right = fColCount - 1;
    }
    return r;
}

void TDrawGrid::SetSelection(const TGridRect& r) {
    const int letzteZeile = std::max(0, fRowCount - 1);
    fAnchorCol = std::clamp(r.Left, 0, fColCount - 1);
    fAnchorRow = std::clamp(r.Top, 0, letzteZeile);
    fCurCol = std::clamp(r.Right, 0, fColCount - 1);
    fCurRow = std::clamp(r.Bottom, 0, letzteZeile);
    viewport()->update();
}

void TDrawGrid::FocusCell(int col, int row) {
    fCurCol = fAnchorCol = std::clamp(col, 0, fColCount - 1);
    fCurRow = fAnchorRow = std::clamp(row, 0, std::max(0, fRowCount - 1));
    zeileZeigen(fCurRow);
    viewport()->update();
}

QRect TDrawGrid::CellRect(int col, int row) const {
    if (col < 0 || col >= fColCount) return {};
    return QRect(spaltenX(col), (row - TopRow()) * zeilenAbstand(), fColWidths[static_cast<size_t>(col)], fRowHeight);
}

void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const {
    col = row = -1;
    if (x < 0 || y < 0 || fRowCount <= 0) return;
    const int r = TopRow() + y / zeilenAbstand();
    if (r >= fRowCount) return;
    const int linie = (fOptions & goVertLine) ? 1 : 0;
    int start = 0;
    for (int c = 0; c < fColCount; ++c) {
        const int ende = start + fColWidths[static_cast<size_t>(c)] + linie;
        if (x < ende) {
            col = c;
            row = r;
            return;
        }
        start = ende;
    }
}

int TDrawGrid::zeileBei(int y) const {
    const int r = TopRow() + (y < 0 ? -1 : y / zeilenAbstand());
    return std::clamp(r, 0, std::max(0, fRowCount - 1));
}

int TDrawGrid::spalteBei(int x) const {
    const int linie = (fOptions & goVertLine) ? 1 : 0;
    int start = 0;
    for (int c = 0; c < fColCount; ++c) {
        start += fColWidths[static_cast<size_t>(c)] + linie;
        if (x < start) return c;
    }
    return fColCount - 1;
}

void TDrawGrid::zeileZeigen(int row) {
    const int oben = TopRow();
    const int sichtbar = VisibleRowCount();
    if (row < oben) SetTopRow(row);
    else if (row >= oben + sichtbar) SetTopRow(row - sichtbar + 1);
}

bool TDrawGrid::aktuelleZelleSetzen(int col, int row, bool erweitern) {
    if (fRowCount <= 0) return false;
    col = std::clamp(col, 0, fColCount - 1);
    row = std::clamp(row, 0, fRowCount - 1);
    bool darf = true;
    if (OnSelectCell) OnSelectCell(col, row, darf);
    if (!darf) return false;
    fCurCol = col;
    fCurRow = row;
    if (!erweitern) {
        fAnchorCol = col;
        fAnchorRow = row;
    }
    zeileZeigen(row);
    viewport()->update();
    return true;
}

void TDrawGrid::paintEvent(QPaintEvent* e) {
    QPainter p(viewport());
    if (OnBeginPaint) OnBeginPaint(p);
    const QRect bereich = e->rect();
    const int abstand = zeilenAbstand();
    const int hLinie = (fOptions & goHorzLine) ? 1 : 0;
    const int vLinie = (fOptions & goVertLine) ? 1 : 0;
    const int oben = TopRow();
    const int ersteZeile = oben + std::max(0, bereich.top()) / abstand;
    const int letzteZeile = std::min<int64_t>(fRowCount - 1, int64_t(oben) + bereich.bottom() / abstand);
    const TGridRect auswahl = Selection();
    const bool fokus = hasFocus();
    const QColor linien(0xC0, 0xC0, 0xC0);

    int spaltenEnde = 0;  // right edge of the last column and its line
    std::array<int, kMaxGridSpalten + 1> x{};
    for (int c = 0; c < fColCount; ++c) {
        x[static_cast<size_t>(c)] = spaltenEnde;
        spaltenEnde += fColWidths[static_cast<size_t>(c)] + vLinie;
    }
    x[static_cast<size_t>(fColCount)] = spaltenEnde;

    for (int r = ersteZeile; r <= letzteZeile; ++r) {
        const int y = (r - oben) * abstand;
        const bool zeileGewaehlt = r >= auswahl.Top && r <= auswahl.Bottom;
        for (int c = 0; c < fColCount; ++c) {
            const int w = fColWidths[static_cast<size_t>(c)];
            const int x0 = x[static_cast<size_t>(c)];
            if (w <= 0 || x0 > bereich.right() || x0 + w < bereich.left()) continue;
            unsigned zustand = 0;
            if (zeileGewaehlt && c >= auswahl.Left && c <= auswahl.Right) zustand |= gdSelected;
            if (fokus && r == fCurRow && c == fCurCol) zustand |= gdFocused;
            const QRect zelle(x0, y, w, fRowHeight);
            if (OnDrawCell) OnDrawCell(p, c, r, zelle, zustand);
            if ((zustand & gdFocused) && !(fOptions & goRowSelect)) {
                QStyleOptionFocusRect o;
                o.initFrom(this);
                o.rect = zelle;
                o.backgroundColor = palette().color(QPalette::Base);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, this);
            }
        }
    }
    // the lines between the cells, then the area beyond the last column and row
    const int zeilenEnde = letzteZeile >= ersteZeile ? (letzteZeile - oben + 1) * abstand : 0;
    if (vLinie && zeilenEnde > 0)
        for (int c = 0; c < fColCount; ++c) {
            const int lx = x[static_cast<size_t>(c + 1)] - 1;
            p.fillRect(QRect(lx, bereich.top(), 1, std::min(zeilenEnde, bereich.bottom() + 1) - bereich.top()), linien);
        }
    if (hLinie)
        for (int r = ersteZeile; r <= letzteZeile; ++r)
            p.fillRect(QRect(0, (r - oben) * abstand + fRowHeight, spaltenEnde, 1), linien);
    const QColor hinten = ZuQColor(fColor, palette());
    if (spaltenEnde <= bereich.right()) p.fillRect(QRect(QPoint(spaltenEnde, bereich.top()), bereich.bottomRight()), hinten);
    if (zeilenEnde <= bereich.bottom())
        p.fillRect(QRect(QPoint(bereich.left(), std::max(zeilenEnde, bereich.top())), bereich.bottomRight()), hinten);
}

void TDrawGrid::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        int c, r;
        MouseToCell(pos.x(), pos.y(), c, r);
        if (c >= 0 && r >= 0) {
            const bool erweitern = (fOptions & goRangeSelect) && (e->modifiers() & Qt::ShiftModifier);
            aktuelleZelleSetzen(c, r, erweitern);
            fZiehen = fOptions & goRangeSelect;
        }
    }
    if (OnMouseDown) OnMouseDown(e->button(), pos);
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* e) {
    if (!fZiehen || !(e->buttons() & Qt::LeftButton)) return;
    const QPoint pos = e->position().toPoint();
    int r = zeileBei(pos.y());
    if (pos.y() >= viewport()->height()) r = std::min(fRowCount - 1, TopRow() + VisibleRowCount());
    const int c = spalteBei(pos.x());
    if (c != fCurCol || r != fCurRow) aktuelleZelleSetzen(c, r, true);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent*) { fZiehen = false; }

void TDrawGrid::keyPressEvent(QKeyEvent* e) {
    const bool strg = e->modifiers() & Qt::ControlModifier;
    const bool umschalt = e->modifiers() & Qt::ShiftModifier;
    const int seite = VisibleRowCount();
    int c = fCurCol, r = fCurRow;
    switch (e->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp:
        r -= seite;
        SetTopRow(TopRow() - seite);
        break;
    case Qt::Key_PageDown:
        r += seite;
        SetTopRow(TopRow() + seite);
        break;
    case Qt::Key_Home:
        if (strg) r = 0;
        else c = 0;
        break;
    case Qt::Key_End:
        if (strg) r = fRowCount - 1;
        else c = fColCount - 1;
        break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    c = std::clamp(c, 0, fColCount - 1);
    r = std::clamp(r, 0, std::max(0, fRowCount - 1));
    if (c != fCurCol || r != fCurRow) aktuelleZelleSetzen(c, r, umschalt && (fOptions & goRangeSelect));
    else if (!umschalt && (fAnchorCol != fCurCol || fAnchorRow != fCurRow)) aktuelleZelleSetzen(c, r, false);
    e->accept();
}

void TDrawGrid::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void TDrawGrid::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}

// ---------------------------------------------------------------------------------
// The control

namespace {

constexpr int kLeistenHoehe = 20;

bool gueltig(int i, int n) { return i >= 1 && i <= n; }

QFont eigeneSchrift() {
    // every property set, so that a font given to the control does not reach the buttons
    const QFont a = QApplication::font();
    QFont f(a.family());
    if (a.pointSizeF() > 0) f.setPointSizeF(a.pointSizeF());
    else f.setPixelSize(a.pixelSize());
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

int logischeDpi() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? qRound(s->logicalDotsPerInchY()) : 96;
}

TSortBtnDrawGrid::ZwischenablageSchreiber& zwischenablageSchreiber() {
    static TSortBtnDrawGrid::ZwischenablageSchreiber s;
    return s;
}

} // namespace

TSortBtnDrawGrid::TSortBtnDrawGrid(QWidget* parent) : QWidget(parent) {
    BC = new TBitmapContainer(this);
    for (int i = 1; i <= kMaxGridSpalten; ++i) fSortBtnCaption[static_cast<size_t>(i)] = QStringLiteral("Col %1").arg(i);

    // the bar and the grid cover the whole control; the bar takes the look's colours
    fTopPanel = new QWidget(this);
    fTopPanel->setFont(eigeneSchrift());
    fTopPanel->setAutoFillBackground(true);

    DG = new TDrawGrid(this);
    DG->SetColCount(fColCount);
    DG->SetColor(fGridColor1);
    DG->OnBeginPaint = [this](QPainter& p) { zeichnenVorbereiten(p); };
    DG->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned state) {
        zelleZeichnen(p, c, r, rect, state);
    };
    DG->OnMouseDown = [this](Qt::MouseButton b, const QPoint& pos) { zelleMausGedrueckt(b, pos); };
    DG->OnSelectCell = [this](int c, int r, bool& darf) {
        if (OnSelectCell) OnSelectCell(this, c, r, darf);
    };
    DG->OnResize = [this] { SchaltflaechenAnordnen(); };
    DG->OnCellHint = [this](const QPoint& pos) {
        int c, r;
        DG->MouseToCell(pos.x(), pos.y(), c, r);
        return c < 0 || r < 0 ? QString() : ZellHinweis(c + 1, r + 1);
    };

    schaltflaechenErzeugen();
    fSortBtn[1]->setIcon(QIcon(BC->bmpPfeil_h));
    resize(400, 300);
}

TSortBtnDrawGrid::~TSortBtnDrawGrid() = default;

void TSortBtnDrawGrid::schaltflaechenErzeugen() {
    for (QPushButton*& b : fSortBtn) {
        if (!b) continue;
        // later: the column count may change inside a button's own click
        b->hide();
        b->deleteLater();
        b = nullptr;
    }
    for (int i = 1; i <= fColCount; ++i) {
        auto* b = new QPushButton(fSortBtnCaption[static_cast<size_t>(i)], fTopPanel);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(BC->bmpPfeil_h.size());
        b->setGeometry(40000, 0, 0, kLeistenHoehe);
        QObject::connect(b, &QPushButton::clicked, this, [this, i] { SortierSchaltflaecheKlick(i); });
        b->show();
        fSortBtn[static_cast<size_t>(i)] = b;
    }
}

QPushButton* TSortBtnDrawGrid::SortBtn(int i) const {
    return gueltig(i, fColCount) ? fSortBtn[static_cast<size_t>(i)] : nullptr;
}

void TSortBtnDrawGrid::SetColCount(int v) {
    if (v < 1 || v > kMaxGridSpalten || v == fColCount) return;
    fColCount = v;
    schaltflaechenErzeugen();
    // the state the arrow of button 1 shows: ascending by column 1
    SortierungZeigen({1, true});
    DG->SetColCount(v);
    SchaltflaechenAnordnen();
}

int TSortBtnDrawGrid::TopRow() const { return DG->TopRow(); }

void TSortBtnDrawGrid::SetTopRow(int row) {
    DG->SetTopRow(row);
    DG->viewport()->repaint();
}

int TSortBtnDrawGrid::RowCount() const { return DG->RowCount(); }
void TSortBtnDrawGrid::SetRowCount(int n) {
    if (n != DG->RowCount()) DG->SetRowCount(n);
}

int TSortBtnDrawGrid::RowHeight() const { return DG->DefaultRowHeight(); }
void TSortBtnDrawGrid::SetRowHeight(int h) {
    if (h != DG->DefaultRowHeight()) DG->SetDefaultRowHeight(h);
}

TColor TSortBtnDrawGrid::GridColor() const { return DG->Color(); }
void TSortBtnDrawGrid::SetGridColor(TColor c) {
    if (c == DG->Color()) return;
    DG->SetColor(c);
    fGridColor1 = c;
}

TGridOptions TSortBtnDrawGrid::Options() const { return DG->Options(); }
void TSortBtnDrawGrid::SetOptions(TGridOptions o) { DG->SetOptions(o); }

void TSortBtnDrawGrid::SetSelectionVisible(bool v) {
    fSelectionVisible = v;
    InvalidateGrid();
}

int TSortBtnDrawGrid::ColWidth(int aIndex) const {
    return gueltig(aIndex, fColCount) ? FColWidths[static_cast<size_t>(aIndex)] : -1;
}

void TSortBtnDrawGrid::SetColWidth(int aIndex, int aValue) {
    if (!gueltig(aIndex, fColCount)) return;
    FColWidths[static_cast<size_t>(aIndex)] = aValue;
    int64_t summe = 0;
    for (int i = 1; i <= fColCount; ++i) summe += FColWidths[static_cast<size_t>(i)];
    if (summe > 100)
        Meldungen::ShowMessage(QStringLiteral("Die Summe der einzelnen Spaltenbreiten, ist Größer als 100%"), this);
    SchaltflaechenAnordnen();
}

QString TSortBtnDrawGrid::ColCaption(int aIndex) const {
    return gueltig(aIndex, fColCount) ? fSortBtnCaption[static_cast<size_t>(aIndex)] : QString();
}

void TSortBtnDrawGrid::SetColCaption(int aIndex, const QString& aValue) {
    if (!gueltig(aIndex, fColCount)) return;
    fSortBtnCaption[static_cast<size_t>(aIndex)] = aValue;
    fSortBtn[static_cast<size_t>(aIndex)]->setText(aValue);
}

TColor TSortBtnDrawGrid::ColColor(int aIndex) const {
    return gueltig(aIndex, fColCount) ? FColColor[static_cast<size_t>(aIndex)] : 0;
}

void TSortBtnDrawGrid::SetColColor(int aIndex, TColor aValue) {
    if (gueltig(aIndex, fColCount)) FColColor[static_cast<size_t>(aIndex)] = aValue;
}

bool TSortBtnDrawGrid::TextAlignLeft(int aIndex) const {
    return gueltig(aIndex, fColCount) ? fTextAlignLeft[static_cast<size_t>(aIndex)] : true;
}

void TSortBtnDrawGrid::SetTextAlignLeft(int aIndex, bool aValue) {
    if (gueltig(aIndex, fColCount)) fTextAlignLeft[static_cast<size_t>(aIndex)] = aValue;
}

void TSortBtnDrawGrid::SchaltflaechenAnordnen() {
    const std::vector<int> b = SchaltflaechenBreiten(DG->viewport()->width(), FColWidths.data() + 1, fColCount);
    int x = 0;
    for (int i = 1; i <= fColCount; ++i) {
        const int w = b[static_cast<size_t>(i - 1)];
        if (QPushButton* k = fSortBtn[static_cast<size_t>(i)]) k->setGeometry(x, 0, std::max(0, w), kLeistenHoehe);
        x += w + 1;
    }
    DG->SetColWidths(0, b[0] - 1);
    for (int i = 2; i <= fColCount; ++i) DG->SetColWidths(i - 1, b[static_cast<size_t>(i - 1)]);
}

void TSortBtnDrawGrid::InvalidateGrid() {
    DG->viewport()->update();
    SchaltflaechenAnordnen();
}

void TSortBtnDrawGrid::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fTopPanel->setGeometry(0, 0, width(), kLeistenHoehe);
    DG->setGeometry(0, kLeistenHoehe, width(), std::max(0, height() - kLeistenHoehe));
    SchaltflaechenAnordnen();
    DG->viewport()->update();
}

void TSortBtnDrawGrid::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (DG && (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)) DG->viewport()->update();
}

void TSortBtnDrawGrid::SortierSchaltflaecheKlick(int b) {
    if (!gueltig(b, fColCount)) return;
    const bool aufwaerts = b == fSortIndex ? !fSortOrderBottomUp : false;
    // a click inside the handler of another (while it pumps) keeps that one's state
    const bool warImKlick = fImSortKlick;
    const TSortZustand vorher = fVorSortKlick;
    fVorSortKlick = SortZustand();
    fImSortKlick = true;
    // the arrow first: the owner's handler may sort for a long time
    SortierungZeigen({b, aufwaerts});
    if (OnSortButtonClick) OnSortButtonClick(this, b, aufwaerts);
    fImSortKlick = warImKlick;
    fVorSortKlick = vorher;
}

void TSortBtnDrawGrid::SortierungZeigen(TSortZustand z) {
    if (!gueltig(z.Spalte, fColCount)) z = {0, true};
    fSortIndex = z.Spalte;
    fSortOrderBottomUp = z.Aufwaerts;
    for (int i = 1; i <= fColCount; ++i)
        fSortBtn[static_cast<size_t>(i)]->setIcon(
            i != z.Spalte ? QIcon() : QIcon(z.Aufwaerts ? BC->bmpPfeil_h : BC->bmpPfeil_r));
}

void TSortBtnDrawGrid::SortierungZuruecknehmen() {
    if (fImSortKlick) SortierungZeigen(fVorSortKlick);
}

// ---------------------------------------------------------------------------------
// Drawing

namespace {

// Whether the bold of a font draws hardly heavier than its regular face on this device
// (a face whose small-size bitmaps are as thin as the regular ones, e.g. the Tahoma of
// the system's font package at 11 pixels): bold cells are then drawn twice, a pixel
// apart, so that they stand out. Measured once per font and resolution.
bool fettWieSchlicht(const QFont& schlicht, const QFont& fett, const QPaintDevice* geraet) {
    static QHash<QString, bool> bekannt;
    const QString schluessel = fett.key() + QLatin1Char('@') + QString::number(geraet->logicalDpiY());
    if (const auto it = bekannt.constFind(schluessel); it != bekannt.constEnd()) return *it;
    const QString probe = QStringLiteral("0123456789");
    auto tinte = [&](const QFont& f) {
        const QFontMetrics fm(f, geraet);
        QImage bild(fm.horizontalAdvance(probe) + 4, fm.height() + 2, QImage::Format_RGB32);
        const int punkteJeMeter = qRound(geraet->logicalDpiY() / 0.0254);
        bild.setDotsPerMeterX(punkteJeMeter);
        bild.setDotsPerMeterY(punkteJeMeter);
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(2, fm.ascent() + 1, probe);
        p.end();
        int64_t summe = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) summe += 255 - qGray(bild.pixel(x, y));
        return summe;
    };
    const bool gleich = tinte(fett) * 100 < tinte(schlicht) * 110;
    bekannt.insert(schluessel, gleich);
    return gleich;
}

} // namespace

void TSortBtnDrawGrid::zeichnenVorbereiten(QPainter& p) {
    Vorrat& v = fVorrat;
    const QPalette& pal = palette();
    for (int i = 1; i <= fColCount; ++i) v.spaltenFarbe[static_cast<size_t>(i)] = ZuQColor(FColColor[static_cast<size_t>(i)], pal);
    v.farbe1 = ZuQColor(fGridColor1, pal);
    v.farbe2 = ZuQColor(fGridColor2, pal);
    v.diagramm = ZuQColor(fChartColor, pal);
    v.auswahl = ZuQColor(clHighlight, pal);
    v.auswahlText = ZuQColor(clHighlightText, pal);
    v.schrift = font();
    v.fett = v.schrift;
    v.fett.setBold(true);
    v.fettDoppelt = fettWieSchlicht(v.schrift, v.fett, p.device());
    v.ascent = QFontMetrics(v.schrift, p.device()).ascent();
    v.ascentFett = QFontMetrics(v.fett, p.device()).ascent();
    const int q = RowHeight();
    if (q != v.quadrat) {
        v.quadrat = q;
        v.hacken = BC->bmpHacken.scaled(q, q);
        v.kreuz = BC->bmpKreuz.scaled(q, q);
    }
    p.setFont(v.schrift);
}

QString TSortBtnDrawGrid::zellText(int col, int row, bool& fett) const {
    QString text;
    auto* self = const_cast<TSortBtnDrawGrid*>(this);
    if (OnGetCellData) text = OnGetCellData(self, col, row);
    if (OnGetCellData2) text = OnGetCellData2(self, col, row, fett);
    return text;
}

namespace {

// Where a cell's text stands: left-aligned 2 pixels in, right-aligned 4 pixels short of
// the right edge; a text that does not fit so moves up to the edge and, when still too
// wide, is cut at the right with "…".
struct ZellLage {
    int x;
    QString text;
    bool ganz;
};

ZellLage zellLage(const QFontMetrics& fm, const QString& text, bool links, const QRect& rect) {
    const int breite = fm.horizontalAdvance(text);
    if (links) {
        if (breite <= rect.width() - 2) return {rect.left() + 2, text, true};
        return {rect.left() + 2, fm.elidedText(text, Qt::ElideRight, std::max(0, rect.width() - 2)), false};
    }
    const int rechts = rect.left() + rect.width();
    if (breite + 4 <= rect.width()) return {rechts - breite - 4, text, true};
    if (breite <= rect.width()) return {rect.left() + (rect.width() - breite), text, true};
    return {rect.left(), fm.elidedText(text, Qt::ElideRight, rect.width()), false};
}

} // namespace

QString TSortBtnDrawGrid::ZellHinweis(int aCol, int aRow) const {
    if (!gueltig(aCol, fColCount) || aRow < 1 || aRow > RowCount()) return {};
    bool fett = false;
    const QString text = zellText(aCol, aRow, fett);
    if (text.isEmpty()) return {};
    if (text.size() == 1 && QStringLiteral("TtFf").contains(text[0])) return {};
    const bool links = fTextAlignLeft[static_cast<size_t>(aCol)];
    float wert = 0, groesster = 0;
    auto* self = const_cast<TSortBtnDrawGrid*>(this);
    if (!links && OnIsDiagramm && OnIsDiagramm(self, aCol, aRow, wert, groesster)) return {};
    QFont f = font();
    if (fett) f.setBold(true);
    const QFontMetrics fm(f, DG->viewport());
    const QRect rect = DG->CellRect(aCol - 1, aRow - 1);
    return zellLage(fm, text, links, rect).ganz ? QString() : text;
}

void TSortBtnDrawGrid::zelleZeichnen(QPainter& p, int c, int r, const QRect& rect, unsigned state) {
    const Vorrat& v = fVorrat;
    const int spalte = c + 1, zeile = r + 1;
    QColor pinsel = (r & 1) ? v.farbe2 : v.farbe1;
    if (OnIsColoredCell) {
        TColor zellFarbe = (r & 1) ? fGridColor2 : fGridColor1;
        if (OnIsColoredCell(this, spalte, zeile, zellFarbe)) pinsel = ZuQColor(zellFarbe, palette());
    }
    bool fett = false;
    const QString text = zellText(spalte, zeile, fett);
    QColor schrift;
    if (state == gdSelected && fSelectionVisible) {
        schrift = v.auswahlText;
        pinsel = v.auswahl;
    } else {
        schrift = v.spaltenFarbe[static_cast<size_t>(spalte)];
        TColor zellSchrift = 0;
        if (OnGetCellFontColor && OnGetCellFontColor(this, spalte, zeile, zellSchrift))
            schrift = ZuQColor(zellSchrift, palette());
    }
    p.fillRect(rect, pinsel);

    if (text.size() == 1 && (text[0] == QChar('T') || text[0] == QChar('t'))) {
        p.drawPixmap(QRect(rect.left(), rect.top(), v.quadrat, v.quadrat), v.hacken);
        return;
    }
    if (text.size() == 1 && (text[0] == QChar('F') || text[0] == QChar('f'))) {
        p.drawPixmap(QRect(rect.left() + 4, rect.top(), v.quadrat, v.quadrat), v.kreuz);
        return;
    }
    const bool links = fTextAlignLeft[static_cast<size_t>(spalte)];
    if (!links && OnIsDiagramm) {
        float wert = 0, groesster = 0;
        if (OnIsDiagramm(this, spalte, zeile, wert, groesster)) {
            const QRect balken = rect.adjusted(4, 4, -4, -4);
            const int rechts = BalkenRechterRand(balken.left(), balken.width(), wert, groesster);
            const int bis = std::min(rechts, rect.left() + rect.width());
            if (bis > balken.left() && balken.height() > 0)
                p.fillRect(QRect(balken.left(), balken.top(), bis - balken.left(), balken.height()), v.diagramm);
            return;
        }
    }
    if (text.isEmpty()) return;
    if (fett) p.setFont(v.fett);
    const QFontMetrics fm = p.fontMetrics();
    const ZellLage lage = zellLage(fm, text, links, rect);
    const bool doppelt = fett && v.fettDoppelt;
    // clipped only where the text may reach past the cell (cut, or bold drawn a pixel on)
    const bool beschneiden = !lage.ganz || doppelt;
    if (beschneiden) p.setClipRect(rect);
    p.setPen(schrift);
    p.drawText(lage.x, rect.top() + (fett ? v.ascentFett : v.ascent), lage.text);
    if (doppelt) p.drawText(lage.x + 1, rect.top() + v.ascentFett, lage.text);
    if (beschneiden) p.setClipping(false);
    if (fett) p.setFont(v.schrift);
}

void TSortBtnDrawGrid::zelleMausGedrueckt(Qt::MouseButton button, const QPoint& pos) {
    int c, r;
    DG->MouseToCell(pos.x(), pos.y(), c, r);
    if (OnCellMouseDown) OnCellMouseDown(this, button, c + 1, r + 1);
}

// ---------------------------------------------------------------------------------
// Appearance

namespace {

TSchriftAngabe angabeVon(const QFont& f, TColor farbe) {
    TSchriftAngabe a;
    a.Name = f.family();
    a.Size = f.pointSize() > 0 ? f.pointSize() : qRound(f.pixelSize() * 72.0 / logischeDpi());
    a.Bold = f.bold();
    a.Italic = f.italic();
    a.Underline = f.underline();
    a.StrikeOut = f.strikeOut();
    a.Color = farbe;
    return a;
}

void angabeAnwenden(const TSchriftAngabe& a, QFont& f, TColor& farbe) {
    f.setFamily(a.Name);
    if (a.Size > 0) f.setPointSize(a.Size);
    f.setBold(a.Bold);
    f.setItalic(a.Italic);
    f.setUnderline(a.Underline);
    f.setStrikeOut(a.StrikeOut);
    farbe = a.Color;
}

bool schriftGueltig(const TSchriftAngabe& a) {
    return !a.Name.trimmed().isEmpty() && a.Size >= kMinSchriftgroesse && a.Size <= kMaxSchriftgroesse;
}

bool zeilenhoeheGueltig(int h) { return h >= kMinZeilenhoehe && h <= kMaxZeilenhoehe; }

bool gleicheDatei(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

TSchriftAngabe TSortBtnDrawGrid::schriftAngabe() const { return angabeVon(font(), fFontColor); }

void TSortBtnDrawGrid::schriftSetzen(const TSchriftAngabe& a) {
    QFont f = font();
    angabeAnwenden(a, f, fFontColor);
    setFont(f);
}

QString TSortBtnDrawGrid::FontToString(const QFont& font, TColor color) { return SchriftZuText(angabeVon(font, color)); }

void TSortBtnDrawGrid::StringToFont(const QString& Str, QFont& font, TColor& color) {
    TSchriftAngabe a = angabeVon(font, color);
    try {
        TextZuSchrift(Str, a);
    } catch (const EConvertError&) {
        angabeAnwenden(a, font, color);
        throw;
    }
    angabeAnwenden(a, font, color);
}

void TSortBtnDrawGrid::LoadFromIniFile(const TMemIniFile& ini) {
    const QString& s = fIniSectionName;
    TSchriftAngabe schrift = schriftAngabe();
    try {
        TextZuSchrift(ini.ReadString(s, QStringLiteral("Font"), kStandardSchriftText), schrift);
        if (schriftGueltig(schrift)) schriftSetzen(schrift);
    } catch (const EConvertError&) {
        // a font text that does not convert keeps the grid's font
    }
    const int h = ini.ReadInteger(s, QStringLiteral("RowHeight"), RowHeight());
    if (zeilenhoeheGueltig(h)) SetRowHeight(h);
    auto farbe = [&](const QString& key, TColor aktuell) {
        TColor f = aktuell;
        TextZuFarbe(ini.ReadString(s, key, ColorToString(aktuell)), f);
        return f;
    };
    SetGridColor(farbe(QStringLiteral("Color1"), fGridColor1));
    SetGridColor2(farbe(QStringLiteral("Color2"), fGridColor2));
    SetChartColor(farbe(QStringLiteral("ChartColor"), fChartColor));
    for (int i = 1; i <= kMaxGridSpalten; ++i)
        FColColor[static_cast<size_t>(i)] = farbe(QStringLiteral("ColColor_%1").arg(i), FColColor[static_cast<size_t>(i)]);
    DG->viewport()->update();
}

void TSortBtnDrawGrid::LoadFromIniFile(const QString& aFileName) {
    if (IniDatei && gleicheDatei(IniDatei->FileName(), aFileName)) {
        LoadFromIniFile(*IniDatei);
        return;
    }
    if (aFileName.isEmpty() || !QFileInfo(aFileName).isFile()) return;
    const TMemIniFile ini(aFileName);
    LoadFromIniFile(ini);
}

void TSortBtnDrawGrid::SaveToIniFile(TMemIniFile& ini) const {
    const QString& s = fIniSectionName;
    ini.WriteString(s, QStringLiteral("Font"), SchriftZuText(schriftAngabe()));
    ini.WriteInteger(s, QStringLiteral("RowHeight"), RowHeight());
    ini.WriteString(s, QStringLiteral("Color1"), ColorToString(fGridColor1));
    ini.WriteString(s, QStringLiteral("Color2"), ColorToString(fGridColor2));
    ini.WriteString(s, QStringLiteral("ChartColor"), ColorToString(fChartColor));
    for (int i = 1; i <= fColCount; ++i)
        ini.WriteString(s, QStringLiteral("ColColor_%1").arg(i), ColorToString(FColColor[static_cast<size_t>(i)]));
}

bool TSortBtnDrawGrid::SaveToIniFile(const QString& aFileName) const {
    if (IniDatei && gleicheDatei(IniDatei->FileName(), aFileName)) {
        SaveToIniFile(*IniDatei);
        return true;
    }
    if (aFileName.isEmpty() || !QFileInfo(QFileInfo(aFileName).absolutePath()).isDir()) return false;
    TMemIniFile ini(aFileName);
    SaveToIniFile(ini);
    return ini.UpdateFile();
}

bool TSortBtnDrawGrid::SaveToFile(QIODevice& F) const {
    TGridAussehen a;
    a.GridColor = GridColor();
    a.GridColor2 = fGridColor2;
    a.ChartColor = fChartColor;
    for (int i = 0; i < kMaxGridSpalten; ++i) a.ColColor[static_cast<size_t>(i)] = FColColor[static_cast<size_t>(i + 1)];
    const TSchriftAngabe s = schriftAngabe();
    a.FontName = s.Name;
    a.FontStyle = s.StilBits();
    a.FontSize = s.Size;
    a.RowHeight = RowHeight();
    const QByteArray b = AussehenZuBytes(a);
    return F.write(b) == b.size();
}

bool TSortBtnDrawGrid::LoadFromFile(QIODevice& F) {
    TGridAussehen a;
    if (!BytesZuAussehen(F.read(kAussehenGroesse), a)) return false;
    SetGridColor(a.GridColor);
    SetGridColor2(a.GridColor2);
    SetChartColor(a.ChartColor);
    for (int i = 0; i < kMaxGridSpalten; ++i) FColColor[static_cast<size_t>(i + 1)] = a.ColColor[static_cast<size_t>(i)];
    TSchriftAngabe s = schriftAngabe();
    if (!a.FontName.trimmed().isEmpty()) s.Name = a.FontName;
    s.SetzeStilBits(a.FontStyle);
    if (a.FontSize >= kMinSchriftgroesse && a.FontSize <= kMaxSchriftgroesse) s.Size = a.FontSize;
    schriftSetzen(s);
    if (zeilenhoeheGueltig(a.RowHeight)) SetRowHeight(a.RowHeight);
    DG->viewport()->update();
    return true;
}

// ---------------------------------------------------------------------------------
// Selecting, copying, printing

void TSortBtnDrawGrid::SelectAll() {
    // what is marked is shown marked, also in a grid that hides its selection
    fSelectionVisible = true;
    DG->SetSelection({0, 0, fColCount - 1, std::max(0, RowCount() - 1)});
    InvalidateGrid();
}

void TSortBtnDrawGrid::SetzeZwischenablageSchreiber(ZwischenablageSchreiber s) { zwischenablageSchreiber() = std::move(s); }

bool TSortBtnDrawGrid::TextInZwischenablage(const QString& text) {
    if (zwischenablageSchreiber()) return zwischenablageSchreiber()(text);
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage) return false;
    ablage->setText(text);
    // read back: a clipboard that refused the text (or no clipboard at all) does not hold it
    return ablage->text() == text;
}

bool TSortBtnDrawGrid::RichTextInZwischenablage(const QString& text, const QString& html) {
    if (zwischenablageSchreiber()) return zwischenablageSchreiber()(text);
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage) return false;
    auto* daten = new QMimeData;
    daten->setText(text);
    daten->setHtml(html);
    ablage->setMimeData(daten);
    return ablage->text() == text;
}

void TSortBtnDrawGrid::CopyToClipboard() {
    if (!OnGetCellData) return;
    const TGridRect s = DG->Selection();
    QString text;
    int anzahl = 0;
    bool speichermangel = false;
    const QString tab(QChar('\t'));
    const QString zeilenende = QStringLiteral("\r\n");
    Pumpe pumpe;
    for (int r = s.Top + 1; r <= s.Bottom + 1 && r <= RowCount(); ++r) {
        const qsizetype vorher = text.size();
        try {
            for (int c = s.Left + 1; c <= s.Right + 1; ++c) {
                text += OnGetCellData(this, c, r);
                text += tab;
            }
            text += zeilenende;
        } catch (const std::bad_alloc&) {
            text.truncate(vorher);
            text.squeeze();
            speichermangel = true;
            break;
        }
        ++anzahl;
        if (anzahl == 1) {
            // room for all rows at the first row's length: no copying while the text grows
            try {
                text.reserve(text.size() * (int64_t(s.Bottom) - s.Top + 1) * 11 / 10 + 16);
            } catch (const std::bad_alloc&) {
            }
        }
        pumpe();
    }
    bool kopiert = false;
    try {
        kopiert = TextInZwischenablage(text);
    } catch (const std::bad_alloc&) {
        kopiert = false;
    }
    text.clear();
    const QString einfuegen = QStringLiteral("Sie können jetzt die Daten in einem anderen Programm einfügen !");
    if (!kopiert)
        Meldungen::ShowMessage(QStringLiteral("Die %1 Zeilen konnten nicht in die Zwischenablage kopiert werden !").arg(anzahl),
                               this);
    else if (!speichermangel)
        Meldungen::ShowMessage(QStringLiteral("Es wurden %1 Zeilen in die Zwischenablage Kopiert !").arg(anzahl) +
                                   QStringLiteral("\r\n\r\n") + einfuegen,
                               this);
    else
        Meldungen::ShowMessage(
            QStringLiteral("Wegen Speichermangels, konnten nur %1 Zeilen in die Zwischenablage kopiert werden ! ").arg(anzahl) +
                QStringLiteral("\r\n\r\n") + einfuegen + QStringLiteral("\r\n\r\n") +
                QStringLiteral("Tip:  Verringern Sie evtl. die Anzahl markierter Spalten, um die Anzahl") +
                QStringLiteral("\r\n") + QStringLiteral("         der zu kopierenden Zeilen zu erhöhen !"),
            this);
}

void TSortBtnDrawGrid::Print() {
    if (!OnGetCellData) return;
    // the PDF entry asks for its file now
    const TDruckziel ziel(this);
    if (ziel.Bereit()) Print(Printer());
}

void TSortBtnDrawGrid::Print(QPrinter& printer) {
    if (!OnGetCellData) return;
    TGridRect s = DG->Selection();
    const int zeilen = std::max(0, std::min(s.Bottom, RowCount() - 1) - s.Top + 1);

    QPainter p;
    if (!p.begin(&printer)) {
        Meldungen::ShowMessage(QStringLiteral("Der Druckauftrag konnte nicht gestartet werden !"), this);
        return;
    }
    QFont normal = font();
    // a font sized in screen pixels keeps its size on paper
    if (normal.pixelSize() > 0) normal.setPointSizeF(normal.pixelSize() * 72.0 / logicalDpiY());
    QFont fett = normal;
    fett.setBold(true);
    p.setFont(normal);
    const QFontMetrics fm(normal, &printer);
    const int h = std::max(1, fm.height());
    const int seitenBreite = printer.width();
    const int L = DruckZeilenProSeite(printer.height(), h);
    const int P = DruckSeitenzahl(zeilen, L);
    const int rand = 2 * fm.horizontalAdvance(QStringLiteral("Aktiv"));
    const float einheit = static_cast<float>(seitenBreite - rand) / 100.0f;
    const std::vector<int> x = DruckSpaltenX(einheit, FColWidths.data() + 1, s.Left, s.Right);
    const int x0 = x.front();
    const int ascentNormal = fm.ascent();
    const int ascentFett = QFontMetrics(fett, &printer).ascent();
    // text with its top at py
    auto text = [&](int px, int py, const QString& t) { p.drawText(px, py + (p.font().bold() ? ascentFett : ascentNormal), t); };

    std::vector<QColor> farben;
    for (int c = s.Left + 1; c <= s.Right + 1; ++c) farben.push_back(ZuQColor(FColColor[static_cast<size_t>(c)], palette()));

    int zeile = s.Top + 1;
    for (int j = 1; j <= P; ++j) {
        p.drawPixmap(x0, h, BC->bmpBrisolanter);
        p.setFont(fett);
        p.setPen(Qt::black);
        text(x0, 3 * h, printer.docName());
        for (int c = s.Left + 1; c <= s.Right + 1; ++c) {
            p.setPen(farben[static_cast<size_t>(c - s.Left - 1)]);
            text(x[static_cast<size_t>(c - s.Left - 1)], 5 * h, fSortBtnCaption[static_cast<size_t>(c)]);
        }
        p.setFont(normal);
        for (int n = 1; n <= L && zeile <= s.Top + zeilen; ++n, ++zeile) {
            const int y = (n + 5) * h;
            for (int c = s.Left + 1; c <= s.Right + 1; ++c) {
                p.setPen(farben[static_cast<size_t>(c - s.Left - 1)]);
                text(x[static_cast<size_t>(c - s.Left - 1)], y, OnGetCellData(this, c, zeile));
            }
        }
        const int fussY = (L + 8) * h;
        p.setPen(Qt::black);
        const QString seite = QStringLiteral("Seite %1 / %2").arg(j).arg(P);
        text(seitenBreite - rand - fm.horizontalAdvance(seite), fussY, seite);
        text(x0, fussY, QStringLiteral("Gedruckt mit Brisolanter"));
        if (j < P && !printer.newPage()) {
            Meldungen::ShowMessage(QStringLiteral("Der Drucker hat keine neue Seite angenommen !"), this);
            break;
        }
    }
    p.end();
}
