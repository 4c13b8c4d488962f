#include <QtTest>
class TestRecipientsTransfer : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestRecipientsTransfer)
#include "tst_transfer.moc"
