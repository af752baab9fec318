#pragma once
// The table control of every window: a bar of sort buttons, one per column, over a
// virtual draw grid. The grid holds no cell texts: for every visible cell it asks its
// owner through OnGetCellData / OnGetCellData2, OnIsColoredCell and OnIsDiagramm, and
// it reports sort clicks, mouse presses and cell changes. It paints only the visible
// rows and scrolls by rows, so nothing depends on the number of rows (up to 13983816).
//
// Columns and rows of the callbacks are 1-based; the inner grid (DG) counts from 0.
// Column widths are given in percent of the inner grid's client width.
//
// The control also stores its appearance in a settings section, copies the selected
// cells as tab-separated text and prints the selected rows.
#include "shell/Farben.h"
#include "shell/GridAussehen.h"
#include "shell/SortZustand.h"

#include <QAbstractScrollArea>
#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QIODevice;
class QPainter;
class QPrinter;
class QPushButton;
class TBitmapContainer;
class TMemIniFile;

// Options of the inner grid.
enum TGridOption : unsigned {
    goVertLine = 1u << 0,           // one-pixel lines between the columns
    goHorzLine = 1u << 1,           // one-pixel lines between the rows
    goRangeSelect = 1u << 2,        // a rectangle of cells can be selected (drag, Shift)
    goDrawFocusSelected = 1u << 3,  // the current cell is drawn as selected
    goRowSelect = 1u << 4,          // whole rows are selected
    goThumbTracking = 1u << 5,      // the grid follows the scroll thumb while it is dragged
};
using TGridOptions = unsigned;
inline constexpr TGridOptions kStandardGridOptionen = goVertLine | goHorzLine | goRangeSelect | goThumbTracking;

// A rectangle of cells, 0-based and inclusive.
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TGridRect&) const = default;
};

// Drawing state of a cell.
enum TGridDrawState : unsigned { gdSelected = 1u, gdFocused = 2u, gdFixed = 4u };

// The inner grid: a draw grid without fixed rows or columns, with a vertical scroll
// bar only. Its rows all have DefaultRowHeight; TopRow is the first visible row.
class TDrawGrid : public QAbstractScrollArea {
public:
    explicit TDrawGrid(QWidget* parent = nullptr);

    int ColCount() const { return fColCount; }
    void SetColCount(int n);
    int RowCount() const { return fRowCount; }
    void SetRowCount(int n);
    int DefaultRowHeight() const { return fRowHeight; }
    void SetDefaultRowHeight(int h);
    int ColWidths(int col) const;
    void SetColWidths(int col, int breite);
    TColor Color() const { return fColor; }
    void SetColor(TColor c);
    TGridOptions Options() const { return fOptions; }
    void SetOptions(TGridOptions o);

    int TopRow() const;
    void SetTopRow(int row);
    // Rows that fit wholly into the client area (at least 1).
    int VisibleRowCount() const;

    // The current cell (where the keyboard works) and the selected rectangle.
    int Col() const { return fCurCol; }
    int Row() const { return fCurRow; }
    void FocusCell(int col, int row);  // moves the current cell and collapses the selection to it
    TGridRect Selection() const;
    void SetSelection(const TGridRect& r);  // anchor at its top left, current cell at its bottom right

    // The cell under a point of the client area; -1/-1 outside every cell.
    void MouseToCell(int x, int y, int& col, int& row) const;
    // Rectangle of a cell in client coordinates (also when it is scrolled out of view).
    QRect CellRect(int col, int row) const;

    std::function<void(QPainter&)> OnBeginPaint;
    std::function<void(QPainter&, int col, int row, const QRect& rect, unsigned state)> OnDrawCell;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    std::function<void(Qt::MouseButton button, const QPoint& pos)> OnMouseDown;
    std::function<void()> OnResize;
    // The hint of the cell under a point of the client area; empty: no hint.
    std::function<QString(const QPoint& pos)> OnCellHint;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int zeilenAbstand() const;  // row height plus the line between rows
    int spaltenX(int col) const;
    void bereichAktualisieren();
    void zeileZeigen(int row);
    bool aktuelleZelleSetzen(int col, int row, bool erweitern);
    int zeileBei(int y) const;  // row under y, clamped to the rows
    int spalteBei(int x) const; // column under x, clamped to the columns

    int fColCount = 4;
    int fRowCount = 5;
    int fRowHeight = 24;
    std::array<int, kMaxGridSpalten> fColWidths{};
    TColor fColor = clWindow;
    TGridOptions fOptions = kStandardGridOptionen;
    int fCurCol = 0, fCurRow = 0;
    int fAnchorCol = 0, fAnchorRow = 0;
    bool fZiehen = false;
};

class TSortBtnDrawGrid : public QWidget {
public:
    using TGetCellData = std::function<QString(TSortBtnDrawGrid* Sender, int aCol, int aIndex)>;
    using TGetCellData2 = std::function<QString(TSortBtnDrawGrid* Sender, int aCol, int aIndex, bool& aBold)>;
    using TIsDiagramm = std::function<bool(TSortBtnDrawGrid* Sender, int aCol, int aIndex, float& aRoundValue,
                                           float& aBigestValue)>;
    using TIsColoredCell = std::function<bool(TSortBtnDrawGrid* Sender, int aCol, int aIndex, TColor& aColor)>;
    // The text colour of one cell; the column's colour when it returns false.
    using TCellFontColor = std::function<bool(TSortBtnDrawGrid* Sender, int aCol, int aIndex, TColor& aColor)>;
    using TSortBtnClick = std::function<void(TSortBtnDrawGrid* Sender, int aColBtn, bool SortOrderUp)>;
    using TCellMouseDown = std::function<void(TSortBtnDrawGrid* Sender, Qt::MouseButton aButton, int aCol, int aRow)>;
    // Called by the inner grid before the current cell moves, with 0-based column and row.
    using TSelectCellEvent = std::function<void(TSortBtnDrawGrid* Sender, int aCol, int aRow, bool& CanSelect)>;

    explicit TSortBtnDrawGrid(QWidget* parent = nullptr);
    ~TSortBtnDrawGrid() override;

    // Number of columns, 1..40; other values, and the current count, are ignored.
    int ColCount() const { return fColCount; }
    void SetColCount(int v);
    int TopRow() const;
    void SetTopRow(int row);  // and repaints at once
    int RowCount() const;
    void SetRowCount(int n);
    int RowHeight() const;
    void SetRowHeight(int h);
    // Background of rows 1, 3, 5, ... (the inner grid's colour) and of rows 2, 4, 6, ...
    TColor GridColor() const;
    void SetGridColor(TColor c);
    TColor GridColor2() const { return fGridColor2; }
    void SetGridColor2(TColor c) { fGridColor2 = c; }
    TColor ChartColor() const { return fChartColor; }
    void SetChartColor(TColor c) { fChartColor = c; }
    // Kept for the owner; the control does not use it.
    QString Filename() const { return fFileName; }
    void SetFilename(const QString& f) { fFileName = f; }
    TGridOptions Options() const;
    void SetOptions(TGridOptions o);
    QString IniSectionName() const { return fIniSectionName; }
    void SetIniSectionName(const QString& s) { fIniSectionName = s; }
    // Selected cells drawn in the highlight colours.
    bool SelectionVisible() const { return fSelectionVisible; }
    void SetSelectionVisible(bool v);
    // The colour of the control's font (its font is the widget's font()).
    TColor FontColor() const { return fFontColor; }
    void SetFontColor(TColor c) { fFontColor = c; }

    // Per column, 1-based; an index outside 1..ColCount is ignored by the setters and
    // gives -1, "", 0 and true from the getters.
    int ColWidth(int aIndex) const;
    void SetColWidth(int aIndex, int aValue);
    QString ColCaption(int aIndex) const;
    void SetColCaption(int aIndex, const QString& aValue);
    TColor ColColor(int aIndex) const;
    void SetColColor(int aIndex, TColor aValue);
    bool TextAlignLeft(int aIndex) const;
    void SetTextAlignLeft(int aIndex, bool aValue);

    // Column and direction of the last sort click (true = ascending).
    int SortIndex() const { return fSortIndex; }
    bool SortOrderBottomUp() const { return fSortOrderBottomUp; }
    TSortZustand SortZustand() const { return {fSortIndex, fSortOrderBottomUp}; }
    // Shows the order the owner's rows are in (after a sort that did not come from a
    // click, or after the rows changed under the arrow): the arrow on that column, or
    // none for Spalte 0 (then the next click on any column sorts descending).
    void SortierungZeigen(TSortZustand z);
    // Inside OnSortButtonClick, for an owner that did not sort: the arrow and the
    // state go back to what they were before this click. Does nothing elsewhere.
    void SortierungZuruecknehmen();

    TSortBtnClick OnSortButtonClick;
    TGetCellData OnGetCellData;
    TGetCellData2 OnGetCellData2;
    TCellMouseDown OnCellMouseDown;
    TSelectCellEvent OnSelectCell;
    TIsDiagramm OnIsDiagramm;
    TIsColoredCell OnIsColoredCell;
    TCellFontColor OnGetCellFontColor;

    // A cell whose text is wider than its column (a larger font, a narrow window) shows
    // the text cut at the right with "…"; its hint is the whole text. ZellHinweis is
    // that hint of a cell (1-based), empty when the text fits.
    QString ZellHinweis(int aCol, int aRow) const;

    // Repaints the inner grid and lays out the sort buttons again; every owner calls
    // it after its table changed.
    void InvalidateGrid();
    // Lays out the sort buttons over the columns and sets the inner grid's column widths.
    void SchaltflaechenAnordnen();
    // What a click on sort button b does.
    void SortierSchaltflaecheKlick(int b);

    // The appearance in section IniSectionName: "Font", "RowHeight", "Color1", "Color2",
    // "ChartColor", "ColColor_1".. The file versions read only an existing file and
    // write only into an existing folder; while a handler holds the settings file in
    // IniDatei, they work on that object (which the handler writes). A value that does
    // not convert keeps what the grid has.
    void LoadFromIniFile(const QString& aFileName);
    void LoadFromIniFile(const TMemIniFile& ini);
    bool SaveToIniFile(const QString& aFileName) const;
    void SaveToIniFile(TMemIniFile& ini) const;

    // The font text "name,size,BIUS,colour" of a font and its colour.
    static QString FontToString(const QFont& font, TColor color);
    // Sets font and color from a font text step by step; raises EConvertError on a
    // malformed text, with the steps before the error applied.
    static void StringToFont(const QString& Str, QFont& font, TColor& color);

    // The 281-byte appearance record at the device's current position.
    bool SaveToFile(QIODevice& F) const;
    bool LoadFromFile(QIODevice& F);  // false (nothing applied) when no whole record could be read

    // Selects every cell.
    void SelectAll();
    // Copies the selected cells: each row's texts each followed by a tab, each row ended
    // by "\r\n"; tells the user how many rows are on the clipboard.
    void CopyToClipboard();
    // Prints the selected rows on Printer() (callers set orientation and docName); for
    // the PDF entry the file is asked for first (TDruckziel, shell/windows/Drucker.h).
    void Print();
    void Print(QPrinter& printer);

    TDrawGrid* DG = nullptr;
    TBitmapContainer* BC = nullptr;
    QWidget* TopPanel() const { return fTopPanel; }
    QPushButton* SortBtn(int i) const;  // 1..ColCount

    // The clipboard: puts the text there and reads it back; false when it did not take it.
    using ZwischenablageSchreiber = std::function<bool(const QString& text)>;
    static void SetzeZwischenablageSchreiber(ZwischenablageSchreiber s);  // tests; empty = the real one
    static bool TextInZwischenablage(const QString& text);
    // Text with its formatted form (HTML) beside it; a test's writer receives the text.
    static bool RichTextInZwischenablage(const QString& text, const QString& html);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void schaltflaechenErzeugen();
    void zelleZeichnen(QPainter& p, int c, int r, const QRect& rect, unsigned state);
    void zeichnenVorbereiten(QPainter& p);
    void zelleMausGedrueckt(Qt::MouseButton button, const QPoint& pos);
    QString zellText(int col, int row, bool& fett) const;
    TSchriftAngabe schriftAngabe() const;
    void schriftSetzen(const TSchriftAngabe& a);

    QWidget* fTopPanel = nullptr;
    std::array<QPushButton*, kMaxGridSpalten + 1> fSortBtn{};
    std::array<QString, kMaxGridSpalten + 1> fSortBtnCaption;
    int fColCount = 4;
    std::array<int32_t, kMaxGridSpalten + 1> FColWidths{};
    std::array<TColor, kMaxGridSpalten + 1> FColColor{};
    std::array<bool, kMaxGridSpalten + 1> fTextAlignLeft{};
    int fSortIndex = 1;
    bool fSortOrderBottomUp = true;
    bool fImSortKlick = false;
    TSortZustand fVorSortKlick;
    QString fFileName;
    TColor fGridColor1 = 0xFFFFFFu;
    TColor fGridColor2 = 16768477u;
    TColor fChartColor = 0xFF0080u;
    QString fIniSectionName = QStringLiteral("SortBtnDrawGrid");
    bool fSelectionVisible = false;
    TColor fFontColor = clWindowText;

    // prepared at the start of each paint
    struct Vorrat {
        std::array<QColor, kMaxGridSpalten + 1> spaltenFarbe;
        QColor farbe1, farbe2, diagramm, auswahl, auswahlText;
        QFont schrift, fett;
        bool fettDoppelt = false;  // bold drawn twice, a pixel apart (fettWieSchlicht)
        int ascent = 0, ascentFett = 0;
        int quadrat = -1;
        QPixmap hacken, kreuz;
    } fVorrat;
};
