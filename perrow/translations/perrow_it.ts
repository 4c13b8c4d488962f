<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name></name>
    <message id="ModuleDynamicConstants.K_TooltipExit">
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalBand">
        <source>Bands</source>
        <translation>Bande</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalTone">
        <source>Audio Test</source>
        <translation>Test audio</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalClock">
        <source>Clock Setting</source>
        <translation>Impostazione orologio</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalInfo">
        <source>Device Info</source>
        <translation>Info dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalLog">
        <source>Events Logger (Last 98 Events)</source>
        <translation>Registro eventi (ultimi 98 eventi)</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalStatus">
        <source>Device Status</source>
        <translation>Stato dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalLastCalls">
        <source>Last Calls List</source>
        <translation>Elenco ultime chiamate</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalPower">
        <source>Device Power OFF</source>
        <translation>Spegnimento dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalWay">
        <source>Geocoding</source>
        <translation>Geolocalizzazione</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalSpeech">
        <source>Generate your voice messages overwriting those that may be present</source>
        <translation>Genera i tuoi messaggi vocali sovrascrivendo quelli eventualmente presenti</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipTerminalSIM">
        <source>SIM PIN</source>
        <translation>PIN SIM</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipComPort">
        <source>Com Port</source>
        <translation>Porta COM</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipKOpen">
        <source>Device Password</source>
        <translation>Password dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TooltipConfirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ScanComPort">
        <source>Scan New COM Port</source>
        <translation>Cerca porte COM</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ComPortNone">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalCopy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalCopyAll">
        <source>Copy All</source>
        <translation>Copia tutto</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalClearAll">
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message id="ModuleDynamicConstants.K_PopupMenuCut">
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message id="ModuleDynamicConstants.K_PopupMenuCopy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="ModuleDynamicConstants.K_PopupMenuPaste">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalMissingCalls">
        <source>List of calls closed by device</source>
        <translation>Elenco chiamate chiuse dal dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalReceivedCalls">
        <source>List of calls closed by caller</source>
        <translation>Elenco chiamate chiuse dal chiamante</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalBuzzer">
        <source>Buzzer</source>
        <translation>Cicalino</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalSpeaker">
        <source>Speaker&#xd;</source>
        <translation>Altoparlante&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalTone">
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalShortBeep">
        <source>Short Beep</source>
        <translation>Beep corto</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalLongBeep">
        <source>Long Beep</source>
        <translation>Beep lungo</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalMelody">
        <source>Melody</source>
        <translation>Melodia</translation>
    </message>
    <message id="ModuleDynamicConstants.K_BandWarning">
        <source>New setting will take place at next power-on</source>
        <translation>La nuova impostazione avrà effetto alla prossima accensione</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoAppVersion">
        <source>Application Version:</source>
        <translation>Versione applicazione:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoDevCode">
        <source>Device Name:</source>
        <translation>Nome dispositivo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoAppDOP">
        <source>Device Date of Production:</source>
        <translation>Data di produzione del dispositivo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoDevNote">
        <source>Device Note:</source>
        <translation>Note dispositivo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoRevision">
        <source>Module Revision Identification:</source>
        <translation>Identificazione revisione modulo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoMVerSW">
        <source>Module SW Version:</source>
        <translation>Versione SW modulo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoMVerHW">
        <source>Module HW version:</source>
        <translation>Versione HW modulo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoMDOP">
        <source>Module Date of Production (W/Y):</source>
        <translation>Data di produzione modulo (S/A):</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoIMEI">
        <source>Product Serial Number (IMEI):</source>
        <translation>Numero di serie prodotto (IMEI):</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoMSN">
        <source>Module Serial Number:</source>
        <translation>Numero di serie modulo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoWebID">
        <source>WEB ID:</source>
        <translation>WEB ID:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetGSM">
        <source>GSM network registration status:</source>
        <translation>Stato registrazione rete GSM:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSignal">
        <source>Signal Quality:</source>
        <translation>Qualità del segnale:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoOperator">
        <source>Operator Selection:</source>
        <translation>Selezione operatore:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetGPRS">
        <source>GPRS network registration status:</source>
        <translation>Stato registrazione rete GPRS:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSCA">
        <source>Service Center Address:</source>
        <translation>Indirizzo centro servizi:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSIMCapability">
        <source>SIM Capability:</source>
        <translation>Capacità SIM:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoIMSI">
        <source>International Mobile Subscriber Identity (IMSI):</source>
        <translation>Identità internazionale dell'abbonato mobile (IMSI):</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoCCID">
        <source>CCID:</source>
        <translation>CCID:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoClock">
        <source>Date and time of the device:</source>
        <translation>Data e ora del dispositivo:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoMainSupplyTime">
        <source>Main Supply Time (Days, Hours, Minutes):</source>
        <translation>Tempo su alimentazione principale (giorni, ore, minuti):</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoBatteryTime">
        <source>Battery Time (Days, Hours, Minutes):</source>
        <translation>Tempo su batteria (giorni, ore, minuti):</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetNoReg">
        <source>Not registered</source>
        <translation>Non registrato</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetHome">
        <source>Registered. Home Network</source>
        <translation>Registrato. Rete di casa</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetSearch">
        <source>Not registered, searching for a new operator to register to</source>
        <translation>Non registrato, ricerca di un nuovo operatore in corso</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetDenied">
        <source>Registration Denied</source>
        <translation>Registrazione negata</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetRoaming">
        <source>Registered. Roaming</source>
        <translation>Registrato. Roaming</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoNetUnknown">
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSigBad">
        <source>Bad</source>
        <translation>Pessima</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSigPoor">
        <source>Poor</source>
        <translation>Scarsa</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSigMedium">
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSigGood">
        <source>Good</source>
        <translation>Buona</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSigExcellent">
        <source>Excellent</source>
        <translation>Ottima</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSigNotDetect">
        <source>Not Detectable</source>
        <translation>Non rilevabile</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoSIMabsent">
        <source>SIM Absent</source>
        <translation>SIM assente</translation>
    </message>
    <message id="ModuleDynamicConstants.K_DayMonday">
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message id="ModuleDynamicConstants.K_DayTuesday">
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message id="ModuleDynamicConstants.K_DayWednesday">
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message id="ModuleDynamicConstants.K_DayThursday">
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message id="ModuleDynamicConstants.K_DayFriday">
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message id="ModuleDynamicConstants.K_DaySaturday">
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message id="ModuleDynamicConstants.K_DaySunday">
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message id="ModuleDynamicConstants.K_EnableSimVerify">
        <source>Enable SIM PIN protection</source>
        <translation>Protezione PIN della SIM</translation>
    </message>
    <message id="ModuleDynamicConstants.K_NewPIN">
        <source>New PIN</source>
        <translation>Nuovo PIN</translation>
    </message>
    <message id="ModuleDynamicConstants.K_SimPinChangedOK">
        <source>SIM PIN OK</source>
        <translation>PIN SIM OK</translation>
    </message>
    <message id="ModuleDynamicConstants.K_SimPinChangedKO">
        <source>SIM PIN ERROR</source>
        <translation>ERRORE PIN SIM</translation>
    </message>
    <message id="ModuleDynamicConstants.K_SimPinAttempt">
        <source>PIN Remaining Attempt:</source>
        <translation>Tentativi PIN rimanenti:</translation>
    </message>
    <message id="ModuleDynamicConstants.K_SimPukAttempt">
        <source>REMAINING ATTEMPTS.&#xd;Then the SIM card will be permanently deactivated.</source>
        <translation>TENTATIVI RIMANENTI.&#xd;Poi la SIM verrà disattivata in modo permanente.</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorCantOpenComPort">
        <source>Unable to open the local port or device is not connected</source>
        <translation>Impossibile aprire la porta locale o dispositivo non collegato</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorComTimeout">
        <source>TIMEOUT</source>
        <translation>TIMEOUT</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorComPort">
        <source>Local Port Error</source>
        <translation>Errore porta locale</translation>
    </message>
    <message id="ModuleDynamicConstants.K_AreYouSure">
        <source>Are You Sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorNotGenuine">
        <source>The connected device is not genuine.</source>
        <translation>Il dispositivo collegato non è originale.</translation>
    </message>
    <message id="ModuleDynamicConstants.K_WindowsOnly">
        <source>Available only on Windows systems</source>
        <translation>Disponibile solo su sistemi Windows</translation>
    </message>
    <message id="ModuleDynamicConstants.K_TerminalPowerOFF">
        <source>Would you TURN OFF the unit?&#xd;WARNING: This unit will be inoperative until you remove the power supply!</source>
        <translation>Vuoi SPEGNERE l'unità?&#xd;ATTENZIONE: l'unità resterà inattiva finché non togli l'alimentazione!</translation>
    </message>
    <message id="ModuleDynamicConstants.K_VarnoOffFail">
        <source>Turning off the device fails</source>
        <translation>Lo spegnimento del dispositivo non è riuscito</translation>
    </message>
    <message id="ModuleDynamicConstants.K_IllegalOperation">
        <source>LOST CONNECTION. &#xd;The device may have been left accessible to anyone.</source>
        <translation>CONNESSIONE PERSA. &#xd;Il dispositivo potrebbe essere rimasto accessibile a chiunque.</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorSimMissing">
        <source>SIM Missing</source>
        <translation>SIM mancante</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorWrongPin">
        <source>Wrong password!&#xd;WARNING:&#xd;After 20 consecutive attempts using a wrong password the console will be permanently blocked.</source>
        <translation>Password errata!&#xd;ATTENZIONE:&#xd;Dopo 20 tentativi consecutivi con una password errata la console verrà bloccata in modo permanente.</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorPermanentlyLocked">
        <source>A wrong password has been entered 20 times to protect sensitive data the console interface is permanently locked</source>
        <translation>È stata inserita 20 volte una password errata: per proteggere i dati sensibili l'interfaccia console è bloccata in modo permanente</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorProgramFileNotRead">
        <source>A file of the program could not be read; the program goes on without it.</source>
        <translation>Impossibile leggere un file del programma; il programma prosegue senza.</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorFileNotRegular">
        <source>It is not a regular file (a folder, a pipe or a device).</source>
        <translation>Non è un file normale (è una cartella, una pipe o un dispositivo).</translation>
    </message>
    <message id="ModuleDynamicConstants.K_ErrorFileTooLarge">
        <source>It is larger than 16 MiB.</source>
        <translation>È più grande di 16 MiB.</translation>
    </message>
    <message id="ModuleDynamicConstants.K_InfoDeviceStillAnswering">
        <source>The device is still answering: close the program when it has finished.</source>
        <translation>Il dispositivo sta ancora rispondendo: chiudere il programma quando ha finito.</translation>
    </message>
</context>
</TS>
