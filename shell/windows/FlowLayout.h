#pragma once
// A layout that lines its widgets up from left to right and wraps them into the
// next row where the width ends (the button bar of the main window).
#include <QLayout>
#include <QList>

class TFlowLayout : public QLayout {
public:
    explicit TFlowLayout(QWidget* parent = nullptr, int hAbstand = 0, int vAbstand = 0);
    ~TFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(fItems.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override { return minimumSize(); }
    void setGeometry(const QRect& r) override;

    // Rows that the widgets take at this width.
    int Zeilen(int breite) const;

private:
    // Places the items into r (only measures when setzen is false); returns the
    // height used and the number of rows.
    int anordnen(const QRect& r, bool setzen, int* zeilen = nullptr) const;

    QList<QLayoutItem*> fItems;
    int fH;
    int fV;
};
