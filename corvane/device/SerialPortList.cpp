/*
 * Fills a serial port popup and picks its starting row by comparing row texts with the remembered
 * port name.
 */
#include "corvane/device/SerialPortList.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/SerialPorts.h"

#include <QComboBox>

namespace MainModule {

void FillSerialPortList(QComboBox *comboCOM)
{
    QStringList rows = platform::SerialPortNames();
    rows.append(ModuleDynamicConstant::KComPortNone(Language));
    comboCOM->addItems(rows);

    const QString reference = CurrentComPort.isEmpty() ? PreferredComPort : CurrentComPort;
    // The "None" row was appended last, so a reference that matches no row ends up there.
    int selected = comboCOM->count() - 1;
    for (int row = 0; row < comboCOM->count(); ++row) {
        if (comboCOM->itemText(row).compare(reference, Qt::CaseInsensitive) == 0)
            selected = row;
    }
    comboCOM->setCurrentIndex(selected);
}

} // namespace MainModule
