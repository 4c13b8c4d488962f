<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name></name>
    <message id="ModuleDynamicConstant.KTooltipMainFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainLocal">
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainRemote">
        <source>Remote</source>
        <translation>Remoto</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainTerminal">
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainHelp">
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToLocal">
        <source>Send to Local Device</source>
        <translation>Invia al dispositivo locale</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToRemote">
        <source>Send to Remote Device</source>
        <translation>Invia al dispositivo remoto</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToFileRemoteConfig">
        <source>Save REMOTE Configuration on FILE</source>
        <translation>Salva su FILE la configurazione REMOTA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToFileLocalConfig">
        <source>Save DEVICE Configuration on FILE</source>
        <translation>Salva su FILE la configurazione del DISPOSITIVO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitFile">
        <source>Exit from 'File' Mode</source>
        <translation>Esci dalla modalità 'File'</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitLocal">
        <source>Exit from Local Mode</source>
        <translation>Esci dalla modalità Locale</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitRemote">
        <source>Exit from 'Remote' Mode</source>
        <translation>Esci dalla modalità 'Remoto'</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSMUsers">
        <source>GROUP 1 USERS</source>
        <translation>UTENTI GRUPPO 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMEUsers">
        <source>GROUP 2 USERS</source>
        <translation>UTENTI GRUPPO 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipRecipients">
        <source>RECIPIENTS</source>
        <translation>DESTINATARI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSystem">
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipChannels">
        <source>INPUTS/OUTPUTS</source>
        <translation>INGRESSI/USCITE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipCommands">
        <source>COMMAND SHORTCUTS</source>
        <translation>COMANDI RAPIDI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipPolicy">
        <source>POLICY</source>
        <translation>POLICY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipInteractiveSMS">
        <source>INTERACTIVE SMS</source>
        <translation>SMS INTERATTIVI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipForwarding">
        <source>FORWARDING</source>
        <translation>INOLTRO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSchedule">
        <source>SCHEDULED</source>
        <translation>PROGRAMMAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsDelete">
        <source>Delete the Entire Group</source>
        <translation>Elimina l'intero gruppo</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsDefault">
        <source>Restore the entire group to the factory</source>
        <translation>Ripristina l'intero gruppo ai valori di fabbrica</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsQR">
        <source>Generate QRCode / SMS</source>
        <translation>Genera QRCode / SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsSearch">
        <source>Search Name...</source>
        <translation>Cerca nome...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipClickToReload">
        <source>Shift + Click to update the group</source>
        <translation>Maiusc + clic per aggiornare il gruppo</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipConfirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsBase">
        <source>BASIC</source>
        <translation>BASE</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsBaseHelpTag">
        <source>Corvane in basic mode</source>
        <translation>Corvane in modalità base</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsAdvanced">
        <source>ADVANCED</source>
        <translation>AVANZATA</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsAdvancedHelpTag">
        <source>Corvane in advanced mode</source>
        <translation>Corvane in modalità avanzata</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipOpenFile">
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipNewFile">
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message id="ModuleDynamicConstant.KNewFileNoName">
        <source>NoName</source>
        <translation>SenzaNome</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipComPort">
        <source>Com Port</source>
        <translation>Porta COM</translation>
    </message>
    <message id="ModuleDynamicConstant.KComPortNone">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipKOpen">
        <source>Device Password</source>
        <translation>Password del dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipWebID">
        <source>WEB ID</source>
        <translation>WEB ID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipPhoneNumber">
        <source>Phone Number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogPromptSave">
        <source>Do you want to save changes to this document?</source>
        <translation>Salvare le modifiche a questo documento?</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogSave">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogDontSave">
        <source>Don't Save</source>
        <translation>Non salvare</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogCancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuCut">
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuCopy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuPaste">
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message id="ModuleDynamicConstant.KAreYouSure">
        <source>Are You Sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message id="ModuleDynamicConstant.KTakeSameTime">
        <source>This may take some time.</source>
        <translation>L'operazione potrebbe richiedere del tempo.</translation>
    </message>
    <message id="ModuleDynamicConstant.KLeaveWithoutSaving">
        <source>Do you want to leave without saving?</source>
        <translation>Uscire senza salvare?</translation>
    </message>
    <message id="ModuleDynamicConstant.KSaveConfRemote">
        <source>Do you want to save the remote configuration?</source>
        <translation>Salvare la configurazione remota?</translation>
    </message>
    <message id="ModuleDynamicConstant.KNoWebConnection">
        <source>Connection is not available. Quit anyway?</source>
        <translation>Connessione non disponibile. Uscire comunque?</translation>
    </message>
    <message id="ModuleDynamicConstant.KUsersCompress">
        <source>Do you want to reorder eliminating empty positions?</source>
        <translation>Riordinare eliminando le posizioni vuote?</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorComPort">
        <source>ERROR!</source>
        <translation>ERRORE!</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorComTimeout">
        <source>TIMEOUT</source>
        <translation>TIMEOUT</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorCantOpenComPort">
        <source>We can't open the port</source>
        <translation>Impossibile aprire la porta</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceUnknown">
        <source>Device Unknown</source>
        <translation>Dispositivo sconosciuto</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorIncompatibleDevice">
        <source>Incompatible Device</source>
        <translation>Dispositivo non compatibile</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorInvalidData">
        <source>Invalid Data</source>
        <translation>Dati non validi</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoSIMCapability">
        <source>SIM Capability:</source>
        <translation>Capacità SIM:</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorWrongPIN">
        <source>Wrong password!&#xd;WARNING:&#xd;After 20 consecutive attempts using a wrong password the console will be permanently blocked.</source>
        <translation>Password errata!&#xd;ATTENZIONE:&#xd;Dopo 20 tentativi consecutivi con una password errata la console verrà bloccata in modo permanente.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorPermanentlyLocked">
        <source>A wrong password has been entered 20 times to protect sensitive data the console interface is permanently locked</source>
        <translation>È stata inserita per 20 volte una password errata: per proteggere i dati sensibili l'interfaccia console è bloccata in modo permanente</translation>
    </message>
    <message id="ModuleDynamicConstant.KDeviceIsOff">
        <source>The device is waiting for shutdown. Remove the power supply to complete the operation.</source>
        <translation>Il dispositivo è in attesa di spegnimento. Scollegare l'alimentazione per completare l'operazione.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceGE500Needed">
        <source>These data can be sent only to devices with software version equal to or greater than 05.00!&#xd;We recommend that you update your device!</source>
        <translation>Questi dati possono essere inviati solo a dispositivi con versione software uguale o superiore alla 05.00!&#xd;Si consiglia di aggiornare il dispositivo!</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceLE500Needed">
        <source>These data can be sent only to devices with software version less than 5.00!</source>
        <translation>Questi dati possono essere inviati solo a dispositivi con versione software inferiore alla 5.00!</translation>
    </message>
    <message id="ModuleDynamicConstant.KSimCapacityWarning">
        <source>Will be copied to the SIM Only the first %capacity% positions.&#xd;Continue?</source>
        <translation>Sulla SIM verranno copiate solo le prime %capacity% posizioni.&#xd;Continuare?</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSwitchOFF">
        <source>Would you TURN OFF the unit?&#xd;WARNING: This unit will be inoperative until the power supply is removed then restored!</source>
        <translation>Spegnere l'unità?&#xd;ATTENZIONE: l'unità resterà inattiva finché l'alimentazione non verrà scollegata e poi ricollegata!</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSwitchOffFail">
        <source>Turning off the device fails</source>
        <translation>Spegnimento del dispositivo non riuscito</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoTCPUSH">
        <source>Do you want to enable permanent data connection ?&#xd;&#xd;When permanent link is active the remote unit will try to keep the link to server, allowing real time operation.&#xd;The unit will send a couple of bytes periodically in order to keep the connection permanently open.&#xd;Data traffic for such real time operation is less than 4k/day .&#xd;Of course any command, alert or configuration exchanged with remote unit will produce additional data traffic.</source>
        <translation>Attivare la connessione dati permanente?&#xd;&#xd;Con il collegamento permanente attivo l'unità remota cercherà di mantenere il collegamento con il server, consentendo il funzionamento in tempo reale.&#xd;L'unità invierà periodicamente alcuni byte per mantenere la connessione sempre aperta.&#xd;Il traffico dati per il funzionamento in tempo reale è inferiore a 4k/giorno.&#xd;Naturalmente ogni comando, allarme o configurazione scambiati con l'unità remota genereranno traffico dati aggiuntivo.</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSendTCPUSH1Fail">
        <source>The activation of the permanent connection via the command at#tcpush=1 is NOT successful! &#xd;Do you want to retry?</source>
        <translation>L'attivazione della connessione permanente con il comando at#tcpush=1 NON è riuscita!&#xd;Riprovare?</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSendTCPUSH0Fail">
        <source>The deactivation of the permanent connection via the command at # tcpush=0 is NOT successful! &#xd;Do you want to retry?</source>
        <translation>La disattivazione della connessione permanente con il comando at#tcpush=0 NON è riuscita!&#xd;Riprovare?</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorRemote">
        <source>Remote Error</source>
        <translation>Errore remoto</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQueueBusy">
        <source>Too many commands are waiting to be fetched by remote device</source>
        <translation>Troppi comandi in attesa di essere prelevati dal dispositivo remoto</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBadPassword">
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorMISSINGPARA">
        <source>Missing the phone number of the device</source>
        <translation>Manca il numero di telefono del dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorGeneric">
        <source>Generic Error</source>
        <translation>Errore generico</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError102">
        <source>Lost Connection</source>
        <translation>Connessione persa</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError103">
        <source>Name Resolution Error</source>
        <translation>Errore di risoluzione del nome</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError400">
        <source>BAD REQUEST</source>
        <translation>RICHIESTA NON VALIDA</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError403">
        <source>FORBIDDEN</source>
        <translation>ACCESSO NEGATO</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError404">
        <source>Unknown device / Wrong password / Account locked</source>
        <translation>Dispositivo sconosciuto / Password errata / Account bloccato</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError500">
        <source>INTERNAL SERVER ERROR</source>
        <translation>ERRORE INTERNO DEL SERVER</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError503">
        <source>SERVICE UNAVAILABLE</source>
        <translation>SERVIZIO NON DISPONIBILE</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorFAIL">
        <source>Operation Failed (however API key, signature etc were okay)</source>
        <translation>Operazione non riuscita (chiave API, firma ecc. comunque corrette)</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOKEY">
        <source>Missing Key</source>
        <translation>Chiave mancante</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOSIG">
        <source>Missing Signature</source>
        <translation>Firma mancante</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOOP">
        <source>Missing Operation</source>
        <translation>Operazione mancante</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBADSIG">
        <source>Bad Signature</source>
        <translation>Firma non valida</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorINVALIDKEY">
        <source>Invalid API Key</source>
        <translation>Chiave API non valida</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorINSUFFICIENTCREDITS">
        <source>Insufficient Credits</source>
        <translation>Credito insufficiente</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBADDEST">
        <source>Destination is invalid&#xd;</source>
        <translation>Destinazione non valida&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotSaved">
        <source>The configuration could not be saved. The file is unchanged and your changes are kept.</source>
        <translation>Impossibile salvare la configurazione. Il file non è stato modificato e le modifiche sono conservate.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotOpened">
        <source>The configuration file could not be read.</source>
        <translation>Impossibile leggere il file di configurazione.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotRegular">
        <source>It is not a regular file (a folder, a pipe or a device).</source>
        <translation>Non è un file normale (è una cartella, una pipe o un dispositivo).</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileTooLarge">
        <source>It is larger than 16 MiB.</source>
        <translation>È più grande di 16 MiB.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileUnknownType">
        <source>The file's extension names no device model. Configuration files end in %extensions%.</source>
        <translation>L'estensione del file non indica alcun modello di dispositivo. I file di configurazione terminano con %extensions%.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorProgramFileNotRead">
        <source>A file of the program could not be read; the program goes on without it.</source>
        <translation>Impossibile leggere un file del programma; il programma prosegue senza.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorPreferencesNotSaved">
        <source>The program's settings are not saved in this file.</source>
        <translation>Le impostazioni del programma non vengono salvate in questo file.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQRPageNotWritten">
        <source>The QR code page could not be written.</source>
        <translation>Impossibile scrivere la pagina del codice QR.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQRPageNotShown">
        <source>The QR code page could not be shown: no program here opens HTML pages. Open this file with a web browser:</source>
        <translation>Impossibile mostrare la pagina del codice QR: nessun programma qui apre le pagine HTML. Aprire questo file con un browser web:</translation>
    </message>
    <message id="ModuleDynamicConstant.KPromptFileReadAsLatin1">
        <source>Not UTF-8: read as ISO-8859-1</source>
        <translation>Non UTF-8: letto come ISO-8859-1</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorUnsendableCharacter">
        <source>These characters cannot be sent to the device: %1</source>
        <translation>Questi caratteri non possono essere inviati al dispositivo: %1</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorNoFreeRow">
        <source>No free position left in this group</source>
        <translation>Nessuna posizione libera in questo gruppo</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoDeviceStillAnswering">
        <source>The device is still answering: close the program when it has finished.</source>
        <translation>Il dispositivo sta ancora rispondendo: chiudere il programma quando ha finito.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoDeviceStillAnsweringTryLater">
        <source>The device is still answering: try again when it has finished.</source>
        <translation>Il dispositivo sta ancora rispondendo: riprovare quando ha finito.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoSimPagesLeftOut">
        <source>The SIM was not unlocked: the SM users, ME users and Recipients pages were left out.</source>
        <translation>La SIM non è stata sbloccata: le pagine Utenti SM, Utenti ME e Destinatari sono state escluse.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoPageNotConfirmed">
        <source>The device did not confirm that the page was erased: its records are marked as not confirmed.</source>
        <translation>Il dispositivo non ha confermato la cancellazione della pagina: i suoi record sono segnati come non confermati.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoRecordNotOnModel">
        <source>This record is not part of the open model: nothing was written.</source>
        <translation>Questo record non fa parte del modello aperto: non è stato scritto nulla.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorHelpFileNotFounf">
        <source>Help File not Found.</source>
        <translation>File della guida non trovato.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorLibKit">
        <source>Requires an HTML engine</source>
        <translation>Richiede un motore HTML</translation>
    </message>
    <message id="ModuleDynamicConstant.KActivityError">
        <source>Complete with the required parameters</source>
        <translation>Completare con i parametri richiesti</translation>
    </message>
    <message id="ModuleDynamicConstant.KLanguage">
        <source>EN</source>
        <translation>IT</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemDevice">
        <source>DEVICE</source>
        <translation>DISPOSITIVO</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemAPN">
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemSMTP">
        <source>SMTP</source>
        <translation>SMTP</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemPOP3">
        <source>POP3</source>
        <translation>POP3</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemRemoteTrace">
        <source>REMOTE TRACE</source>
        <translation>TRACCIA REMOTA</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemTwitter">
        <source>TWITTER</source>
        <translation>TWITTER</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemIFTTT">
        <source>IFTTT</source>
        <translation>IFTTT</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI1">
        <source>DIGITAL INPUT I1</source>
        <translation>INGRESSO DIGITALE I1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI2">
        <source>DIGITAL INPUT I2</source>
        <translation>INGRESSO DIGITALE I2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI3">
        <source>DIGITAL INPUT I3</source>
        <translation>INGRESSO DIGITALE I3</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI4">
        <source>DIGITAL INPUT I4</source>
        <translation>INGRESSO DIGITALE I4</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI5">
        <source>DIGITAL INPUT I5</source>
        <translation>INGRESSO DIGITALE I5</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI6">
        <source>DIGITAL INPUT I6</source>
        <translation>INGRESSO DIGITALE I6</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI7">
        <source>DIGITAL INPUT I7</source>
        <translation>INGRESSO DIGITALE I7</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI8">
        <source>DIGITAL INPUT I8</source>
        <translation>INGRESSO DIGITALE I8</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelMain">
        <source>POWER SUPPLY MONITOR</source>
        <translation>ALIMENTAZIONE RETE</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelBatt">
        <source>BATTERY</source>
        <translation>BATTERIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelA1">
        <source>ANALOG INPUT A1</source>
        <translation>INGRESSO ANALOG. A1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelA2">
        <source>ANALOG INPUT A2</source>
        <translation>INGRESSO ANALOG. A2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelTemp">
        <source>INTERNAL TEMPERATURE</source>
        <translation>TEMPERATURA INTERNA</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelC1">
        <source>DIGITAL INPUT C1</source>
        <translation>INGRESSO DIGITALE C1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelC2">
        <source>DIGITAL INPUT C2</source>
        <translation>INGRESSO DIGITALE C2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelT1">
        <source>TIME COUNTER T1</source>
        <translation>CONTATORE TEMPO T1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelT2">
        <source>TIME COUNTER T2</source>
        <translation>CONTATORE TEMPO T2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelP1">
        <source>PULSE COUNTER P1</source>
        <translation>CONTAIMPULSI P1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelP2">
        <source>PULSE COUNTER P2</source>
        <translation>CONTAIMPULSI P2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelGeofence">
        <source>GEOFENCE</source>
        <translation>GEOFENCE</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO1">
        <source>RELAY OUTPUT O1</source>
        <translation>USCITA DIGITALE O1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO2">
        <source>RELAY OUTPUT O2</source>
        <translation>USCITA DIGITALE O2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO3">
        <source>RELAY OUTPUT O3</source>
        <translation>USCITA DIGITALE O3</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO4">
        <source>RELAY OUTPUT O4</source>
        <translation>USCITA DIGITALE O4</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsStatus">
        <source>STATUS REQUEST</source>
        <translation>RICHIESTA STATO</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1On">
        <source>OUT 1 ON REQUEST</source>
        <translation>ATTIVA USCITA 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2On">
        <source>OUT 2 ON REQUEST</source>
        <translation>ATTIVA USCITA 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1Off">
        <source>OUT 1 OFF REQUEST</source>
        <translation>DISATTIVA USCITA 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2Off">
        <source>OUT 2 OFF REQUEST</source>
        <translation>DISATTIVA USCITA 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1Pulse">
        <source>OUT 1 PULSE REQUEST</source>
        <translation>IMPULSO USCITA 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2Pulse">
        <source>OUT 2 PULSE REQUEST</source>
        <translation>IMPULSO USCITA 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyUsers1">
        <source>USERS 1</source>
        <translation>UTENTI 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyUsers2">
        <source>USERS 2</source>
        <translation>UTENTI 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyRecipients">
        <source>RECIPIENTS</source>
        <translation>DESTINATARI</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyIncomingCalls">
        <source>INCOMING CALLS</source>
        <translation>CHIAMATE ENTRANTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyOriginatedCalls">
        <source>ORIGINATED CALLS</source>
        <translation>CHIAMATE USCENTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyIncomingSms">
        <source>INCOMING SMS</source>
        <translation>SMS ENTRANTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyOriginatedSms">
        <source>ORIGINATED SMS</source>
        <translation>SMS USCENTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyWebServices">
        <source>WEB SERVICES</source>
        <translation>SERVIZI WEB</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyTamsel">
        <source>TAMSEL</source>
        <translation>TAMSEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent00">
        <source>Power Supply Failure</source>
        <translation>Mancanza alimentazione</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent01">
        <source>Input 1 Closing</source>
        <translation>Chiusura ingresso 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent02">
        <source>Input 2 Closing</source>
        <translation>Chiusura ingresso 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent03">
        <source>Input 3 Closing</source>
        <translation>Chiusura ingresso 3</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent04">
        <source>Input 4 Closing</source>
        <translation>Chiusura ingresso 4</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent05">
        <source>Input 5 Closing</source>
        <translation>Chiusura ingresso 5</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent06">
        <source>Input 6 Closing</source>
        <translation>Chiusura ingresso 6</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent07">
        <source>Input 7 Closing</source>
        <translation>Chiusura ingresso 7</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent08">
        <source>Input 8 Closing</source>
        <translation>Chiusura ingresso 8</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent10">
        <source>Power Supply Restore</source>
        <translation>Ripristino alimentazione</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent11">
        <source>Input 1 Opening</source>
        <translation>Apertura ingresso 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent12">
        <source>Input 2 Opening</source>
        <translation>Apertura ingresso 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent13">
        <source>Input 3 Opening</source>
        <translation>Apertura ingresso 3</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent14">
        <source>Input 4 Opening</source>
        <translation>Apertura ingresso 4</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent15">
        <source>Input 5 Opening</source>
        <translation>Apertura ingresso 5</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent16">
        <source>Input 6 Opening</source>
        <translation>Apertura ingresso 6</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent17">
        <source>Input 7 Opening</source>
        <translation>Apertura ingresso 7</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent18">
        <source>Input 8 Opening</source>
        <translation>Apertura ingresso 8</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent21">
        <source>Counter Input 1 Closing</source>
        <translation>Chiusura ingresso contatore 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent22">
        <source>Counter Input 2 Closing</source>
        <translation>Chiusura ingresso contatore 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent23">
        <source>Falling Below Pulse Counter 1 Ratio</source>
        <translation>Frequenza contaimpulsi 1 sotto soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent24">
        <source>Falling Below Pulse Counter 2 Ratio</source>
        <translation>Frequenza contaimpulsi 2 sotto soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent31">
        <source>Counter Input 1 Opening</source>
        <translation>Apertura ingresso contatore 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent32">
        <source>Counter Input 2 Opening</source>
        <translation>Apertura ingresso contatore 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent33">
        <source>Rising Above Pulse Counter 1 Ratio</source>
        <translation>Frequenza contaimpulsi 1 sopra soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent34">
        <source>Rising Above Pulse Counter 2 Ratio</source>
        <translation>Frequenza contaimpulsi 2 sopra soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent35">
        <source>Rising (Above) Time Counter 1</source>
        <translation>Superamento soglia contatore tempo 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent36">
        <source>Rising (Above) Time Counter 2</source>
        <translation>Superamento soglia contatore tempo 2</translation>
    </message>
    <message id="ModuleDynamicConstant.Kevent37">
        <source>Rising (Above) Pulse Counter 1</source>
        <translation>Superamento soglia contaimpulsi 1</translation>
    </message>
    <message id="ModuleDynamicConstant.Kevent38">
        <source>Rising (Above) Pulse Counter 2</source>
        <translation>Superamento soglia contaimpulsi 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent40">
        <source>Falling Below Low Battery</source>
        <translation>Batteria sotto la soglia minima</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent41">
        <source>Falling Below ADC1 Threshold</source>
        <translation>ADC1 sotto la soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent42">
        <source>Falling Below ADC2 Threshold</source>
        <translation>ADC2 sotto la soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent43">
        <source>Falling Below Low Internal Temperature</source>
        <translation>Temperatura interna sotto la soglia minima</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent50">
        <source>Rising Above High Battery</source>
        <translation>Batteria sopra la soglia massima</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent51">
        <source>Rising Above ADC1 Threshold</source>
        <translation>ADC1 sopra la soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent52">
        <source>Rising Above ADC2 Threshold</source>
        <translation>ADC2 sopra la soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent53">
        <source>Rising Above High Internal Temperature</source>
        <translation>Temperatura interna sopra la soglia massima</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent70">
        <source>MCC changed</source>
        <translation>MCC cambiato</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent71">
        <source>MNC changed</source>
        <translation>MNC cambiato</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent72">
        <source>LAC changed</source>
        <translation>LAC cambiato</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent73">
        <source>CI changed</source>
        <translation>CI cambiato</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent75">
        <source>Start-up Conditional</source>
        <translation>Avvio condizionato</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent80">
        <source>Output 1 Set</source>
        <translation>Uscita 1 attivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent81">
        <source>Output 2 Set</source>
        <translation>Uscita 2 attivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent82">
        <source>Output 1 Reset</source>
        <translation>Uscita 1 disattivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent83">
        <source>Output 2 Reset</source>
        <translation>Uscita 2 disattivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent84">
        <source>Output 3 Set</source>
        <translation>Uscita 3 attivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent85">
        <source>Output 4 Set</source>
        <translation>Uscita 4 attivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent87">
        <source>Output 3 Reset</source>
        <translation>Uscita 3 disattivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent88">
        <source>Output 4 Reset</source>
        <translation>Uscita 4 disattivata</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent90">
        <source>Device Start-up&#xd;</source>
        <translation>Avvio del dispositivo&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent91">
        <source>Memory 1 Set&#xd;</source>
        <translation>Memoria 1 attivata&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent92">
        <source>Memory 2 Set&#xd;</source>
        <translation>Memoria 2 attivata&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent93">
        <source>Memory 3 Set&#xd;</source>
        <translation>Memoria 3 attivata&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent94">
        <source>Memory 1 Reset&#xd;</source>
        <translation>Memoria 1 disattivata&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent95">
        <source>Memory 2 Reset&#xd;</source>
        <translation>Memoria 2 disattivata&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent96">
        <source>Memory 3 Reset&#xd;</source>
        <translation>Memoria 3 disattivata&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemID">
        <source>IDENTIFIER</source>
        <translation>IDENTIFICATIVO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDevicePhone">
        <source>PHONE</source>
        <translation>TELEFONO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDeviceEmail">
        <source>EMAIL</source>
        <translation>EMAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDevicePassword">
        <source>PASSWORD</source>
        <translation>PASSWORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDeviceClock">
        <source>CLOCK</source>
        <translation>OROLOGIO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDeviceWebID">
        <source>WEBID</source>
        <translation>WEBID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemAPN">
        <source>APN</source>
        <translation>APN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemApnUser">
        <source>USER</source>
        <translation>UTENTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemApnPassword">
        <source>PASSWORD</source>
        <translation>PASSWORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSMTP">
        <source>SMTP SERVER</source>
        <translation>SERVER SMTP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpPort">
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpUser">
        <source>USER</source>
        <translation>UTENTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpPassword">
        <source>PASSWORD</source>
        <translation>PASSWORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPOP3">
        <source>POP3 SERVER</source>
        <translation>SERVER POP3</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3Port">
        <source>PORT</source>
        <translation>PORTA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3User">
        <source>USER</source>
        <translation>UTENTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3Time">
        <source>MAILBOX MONITORING INTERVAL</source>
        <translation>INTERVALLO DI CONTROLLO CASELLA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemRemoteTraceEnable">
        <source>ENABLE REMOTE TRACING</source>
        <translation>ABILITA TRACCIAMENTO REMOTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterAccount">
        <source>USER NAME</source>
        <translation>NOME UTENTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterShortCode">
        <source>OPERATOR SHORTCODE</source>
        <translation>SHORTCODE OPERATORE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterRegistrationButton">
        <source>START</source>
        <translation>AVVIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterRemoveButton">
        <source>STOP</source>
        <translation>ARRESTA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterLocalOnly">
        <source>Only available with the connected device</source>
        <translation>Disponibile solo con il dispositivo collegato</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTwitterWarning">
        <source>Operation failed.. &#xd;Make sure that the device can send SMS.</source>
        <translation>Operazione non riuscita.&#xd;Verificare che il dispositivo possa inviare SMS.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTTrace">
        <source>ENABLE EMAIL TRACING</source>
        <translation>ABILITA TRACCIAMENTO EMAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTEmailSenderV500">
        <source>SENDER EMAIL</source>
        <translation>EMAIL MITTENTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTEmailCCV500">
        <source>CC EMAIL</source>
        <translation>EMAIL IN CC</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTTagV500">
        <source>TAG</source>
        <translation>TAG</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyTrace">
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersEnable">
        <source>ALLOW REMOTE COMMANDS</source>
        <translation>CONSENTI COMANDI REMOTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyRecipientsEnable">
        <source>ENABLE ALERTS TO RECIPIENTS</source>
        <translation>ABILITA ALLARMI AI DESTINATARI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersStartTime">
        <source>ENABLES DAILY FROM...</source>
        <translation>ABILITA OGNI GIORNO DALLE...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersStopTime">
        <source>DISABLES DAILY AT...</source>
        <translation>DISABILITA OGNI GIORNO ALLE...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersInteractiveSms">
        <source>INTERACTIVE SMS</source>
        <translation>SMS INTERATTIVO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInMode">
        <source>BEHAVIOUR ON INCOMING CALLS</source>
        <translation>COMPORTAMENTO SU CHIAMATE ENTRANTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime1">
        <source>OUT1 ACTIVATION TIME</source>
        <translation>TEMPO DI ATTIVAZIONE OUT1</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime2">
        <source>PAUSE TIME BETWEEN OUT1 AND OUT2</source>
        <translation>PAUSA TRA OUT1 E OUT2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime3">
        <source>OUT2 ACTIVATION TIME</source>
        <translation>TEMPO DI ATTIVAZIONE OUT2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTTA">
        <source>TIME TO ANSWER</source>
        <translation>TEMPO DI RISPOSTA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInFeedback">
        <source>FEEDBACK</source>
        <translation>CONFERMA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutMode">
        <source>ORIGINATED CALLS MODE</source>
        <translation>MODO CHIAMATE USCENTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutTime">
        <source>ORIGINATED CALL TIME</source>
        <translation>DURATA CHIAMATA USCENTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutDelay">
        <source>TIME BETWEEN CALLS&#xd;</source>
        <translation>TEMPO TRA LE CHIAMATE&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsInFeedback">
        <source>FEEDBACK</source>
        <translation>CONFERMA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsOutMode">
        <source>ORIGINATED SMS MODE</source>
        <translation>MODALITÀ SMS USCENTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsOutDelay">
        <source>TIME INTERVAL BETWEEN MESSAGES</source>
        <translation>INTERVALLO TRA I MESSAGGI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebTrigger">
        <source>TRIGGER MODE</source>
        <translation>MODALITÀ DI ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebTime">
        <source>INTERVAL BETWEEN CONNECTIONS</source>
        <translation>INTERVALLO TRA LE CONNESSIONI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyName">
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyEvents">
        <source>TRIG EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyEventsAND">
        <source>&amp;&amp; TRIG EVENT</source>
        <translation>&amp;&amp; EVENTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebMinTimeV500">
        <source>MIN TIME BETWEEN CONNECTIONS</source>
        <translation>TEMPO MINIMO TRA LE CONNESSIONI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebMaxTimeV500">
        <source>MAX TIME BETWEEN CONNECTIONS</source>
        <translation>TEMPO MASSIMO TRA LE CONNESSIONI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditName">
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPhoneNumber">
        <source>PHONE</source>
        <translation>TELEFONO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditEmail">
        <source>EMAIL</source>
        <translation>EMAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTwitter">
        <source>TWITTER</source>
        <translation>TWITTER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditStart">
        <source>START</source>
        <translation>INIZIO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditInteractiveSms">
        <source>INTERACTIVE SMS</source>
        <translation>SMS INTERATTIVO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditExpiry">
        <source>EXPIRY</source>
        <translation>SCADENZA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTickets">
        <source>TICKET</source>
        <translation>TICKET</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientName">
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientEvents">
        <source>EVENT</source>
        <translation>EVENTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientPhone1">
        <source>CALL</source>
        <translation>CHIAMATA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientPhone2">
        <source>ALTERNATE CALL</source>
        <translation>CHIAMATA ALT.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSms">
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientXSms">
        <source>EXTENDED SMS</source>
        <translation>SMS ESTESO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientEmail">
        <source>EMAIL</source>
        <translation>EMAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSmsText">
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSmsTextInclude">
        <source>Include TEXT within the report issued on NOW request</source>
        <translation>Includi il TESTO nel rapporto inviato su richiesta NOW</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientTwitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastCall">
        <source>Last Voice Call</source>
        <translation>Ultima chiamata voce</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastData">
        <source>Last Data Call</source>
        <translation>Ultima chiamata dati</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastSMS">
        <source>Last SMS Sender</source>
        <translation>Ultimo mittente SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientDevice">
        <source>Self-Sending</source>
        <translation>Auto-invio</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientConsole">
        <source>Com Port</source>
        <translation>Porta COM</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsID">
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsSMS">
        <source>SHORTCUT WORD</source>
        <translation>PAROLA DI COMANDO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsDTMF">
        <source>KEYBOARD COMMAND (DTMF)</source>
        <translation>COMANDO DA TASTIERA (DTMF)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsActivity">
        <source>COMMANDS</source>
        <translation>COMANDI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsTrace">
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditInteractiveSmsText">
        <source>MESSAGE TEXT</source>
        <translation>TESTO DEL MESSAGGIO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingRecipient">
        <source>RECIPIENT PHONE NUMBER / EMAIL</source>
        <translation>TELEFONO / EMAIL DESTINATARIO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingSender">
        <source>SENDER PHONE NUMBER</source>
        <translation>NUMERO DI TELEFONO DEL MITTENTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingKeyword">
        <source>KEYWORD</source>
        <translation>PAROLA CHIAVE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleDescription">
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleDateTime">
        <source>DATE AND TIME</source>
        <translation>DATA E ORA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleCondition">
        <source>CONDITION</source>
        <translation>CONDIZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleFrequency">
        <source>FREQUENCY</source>
        <translation>FREQUENZA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleActivity">
        <source>COMMANDS</source>
        <translation>COMANDI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditDeleteRow">
        <source>Delete the current position ...</source>
        <translation>Elimina la posizione corrente ...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditClone">
        <source>Clone</source>
        <translation>Duplica</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSpeech">
        <source>Play Message in the Device</source>
        <translation>Riproduci il messaggio sul dispositivo</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditDefaultRow">
        <source>Restore the Item Selected to the factory</source>
        <translation>Ripristina l'elemento selezionato ai valori di fabbrica</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTrace">
        <source>TEXT</source>
        <translation>TESTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsName">
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsUnit">
        <source>UNIT</source>
        <translation>UNITÀ</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputTime">
        <source>ACTIVATION TIME</source>
        <translation>TEMPO DI ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioOPN">
        <source>ON OPEN</source>
        <translation>IN APERTURA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioOpn">
        <source>Audio to be Played at the Opening</source>
        <translation>Audio da riprodurre all'apertura</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioCLS">
        <source>ON CLOSE</source>
        <translation>IN CHIUSURA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioCls">
        <source>Audio to be Played at the Closing</source>
        <translation>Audio da riprodurre alla chiusura</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioCLSBlackout">
        <source>FAILURE</source>
        <translation>MANCANZA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioOpnBlackout">
        <source>Audio to be Played at Power Supply Failure</source>
        <translation>Audio da riprodurre alla mancanza di alimentazione</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioOPNBlackout">
        <source>RESTORE</source>
        <translation>RIPRISTINO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioClsBlackout">
        <source>Audio to be Played at Power Supply Restore</source>
        <translation>Audio da riprodurre al ripristino dell'alimentazione</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsHyst">
        <source>HYSTERESIS</source>
        <translation>ISTERESI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsTop">
        <source>TOP</source>
        <translation>FONDO SCALA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsZero">
        <source>ZERO</source>
        <translation>ZERO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsTime">
        <source>ACTIVATION TIME</source>
        <translation>TEMPO DI ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsThrB">
        <source>LOW THRS (FALLING BELOW)</source>
        <translation>SOGLIA BASSA (IN DISCESA)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioB">
        <source>Audio to be Played Falling Low Threshold</source>
        <translation>Audio da riprodurre scendendo sotto la soglia bassa</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsThrA">
        <source>HIGH THRS (RISING ABOVE)</source>
        <translation>SOGLIA ALTA (IN SALITA)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioA">
        <source>Audio to be Played Rising High Threshold</source>
        <translation>Audio da riprodurre salendo sopra la soglia alta</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsTime">
        <source>ACTIVATION TIME</source>
        <translation>TEMPO DI ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsAudioCls">
        <source>Audio to be Played at the Closing</source>
        <translation>Audio da riprodurre alla chiusura</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsAudioOpn">
        <source>Audio to be Played at the Opening</source>
        <translation>Audio da riprodurre all'apertura</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersTime">
        <source>ACTIVATION TIME</source>
        <translation>TEMPO DI ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersThr">
        <source>ACCUMULATED TIME THRS</source>
        <translation>SOGLIA TEMPO ACCUMULATO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersThrHelpTag">
        <source>0(Disabled)...999999min</source>
        <translation>0(Disabilitata)...999999min</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAuto">
        <source>SELF RESET</source>
        <translation>AZZERAMENTO AUTOMATICO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersAudio">
        <source>Audio to be Played Rising Threshold</source>
        <translation>Audio da riprodurre al superamento della soglia</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPulse">
        <source>PULSE (ms)</source>
        <translation>IMPULSO (ms)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPulseHeplTag">
        <source>Minimum detectable pulse</source>
        <translation>Durata minima dell'impulso rilevabile</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPPMHelpTag">
        <source>Pulses per Count (1...100)</source>
        <translation>Impulsi per conteggio (1...100)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPPM">
        <source>PULSES/cnt</source>
        <translation>IMPULSI/cont</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseThrB">
        <source>UNDERFLOW THRS</source>
        <translation>SOGLIA MINIMA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrHelpTag">
        <source>0(Disabled)...3000 Count per Minutes</source>
        <translation>0(Disabilitata)...3000 conteggi al minuto</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseThrA">
        <source>OVERFLOW THRS</source>
        <translation>SOGLIA MASSIMA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrT">
        <source>ACCUMULATED COUNTS THRS</source>
        <translation>SOGLIA CONTEGGI TOTALI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrTHelpTag">
        <source>0(Disabled)...999999 Counts</source>
        <translation>0(Disabilitata)...999999 conteggi</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioT">
        <source>Audio to be Played Rising Total Pulse Threshold</source>
        <translation>Audio da riprodurre al superamento della soglia impulsi totali</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsNameOutputs">
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsRitentive">
        <source>RETENTIVE</source>
        <translation>RITENTIVA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsRemote">
        <source>REMOTE CONTROL</source>
        <translation>CONTROLLO REMOTO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioActivate">
        <source>ON ACTIVATE</source>
        <translation>IN ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioComboHelpTag">
        <source>Audio to be played</source>
        <translation>Audio da riprodurre</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioRelease">
        <source>ON RELEASE</source>
        <translation>IN DISATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsLocal">
        <source>LOCAL CONTROL</source>
        <translation>CONTROLLO LOCALE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsBattTempTime">
        <source>ACTIVATION TIME</source>
        <translation>TEMPO DI ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceMCC">
        <source>DETECT COUNTRY CHANGE (MCC)</source>
        <translation>RILEVA CAMBIO DI PAESE (MCC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceMNC">
        <source>DETECT NETWORK CHANGE (MNC)</source>
        <translation>RILEVA CAMBIO DI RETE (MNC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceLAC">
        <source>DETECT AREA CHANGE (LAC)</source>
        <translation>RILEVA CAMBIO DI AREA (LAC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceCI">
        <source>DETECT CELL CHANGE (CI)</source>
        <translation>RILEVA CAMBIO DI CELLA (CI)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsNameGeofence">
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceAudio">
        <source>AUDIO ON POSITION CHANGE</source>
        <translation>AUDIO AL CAMBIO DI POSIZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KClockDisabled">
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message id="ModuleDynamicConstant.KClockEnabled">
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message id="ModuleDynamicConstant.KDay">
        <source>d</source>
        <translation>g</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayMonday">
        <source>Monday</source>
        <translation>Lunedì</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayTuesday">
        <source>Tuesday</source>
        <translation>Martedì</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayWednesday">
        <source>Wednesday</source>
        <translation>Mercoledì</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayThursday">
        <source>Thursday</source>
        <translation>Giovedì</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayFriday">
        <source>Friday</source>
        <translation>Venerdì</translation>
    </message>
    <message id="ModuleDynamicConstant.KDaySaturday">
        <source>Saturday</source>
        <translation>Sabato</translation>
    </message>
    <message id="ModuleDynamicConstant.KDaySunday">
        <source>Sunday</source>
        <translation>Domenica</translation>
    </message>
    <message id="ModuleDynamicConstant.KNone">
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message id="ModuleDynamicConstant.KNoneF">
        <source>NONE</source>
        <translation>NESSUNA</translation>
    </message>
    <message id="ModuleDynamicConstant.KPulse">
        <source>PULSE</source>
        <translation>IMPULSO</translation>
    </message>
    <message id="ModuleDynamicConstant.KToggle">
        <source>TOGGLE</source>
        <translation>COMMUTAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KReverse">
        <source>REVERSE</source>
        <translation>INVERSIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KAnswerDTMF">
        <source>ANSWER</source>
        <translation>RISPOSTA</translation>
    </message>
    <message id="ModuleDynamicConstant.KCall">
        <source>CALL</source>
        <translation>CHIAMATA</translation>
    </message>
    <message id="ModuleDynamicConstant.KCallToggleOn">
        <source>CALL ON TOGGLE ON</source>
        <translation>CHIAMATA SU ATTIVAZIONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KStatusSms">
        <source>STATUS SMS</source>
        <translation>SMS DI STATO</translation>
    </message>
    <message id="ModuleDynamicConstant.KAllCallsOut">
        <source>MAKE ALL CALLS</source>
        <translation>ESEGUI TUTTE LE CHIAMATE</translation>
    </message>
    <message id="ModuleDynamicConstant.KCallsUntilAcknowledge">
        <source>STOP CALLS ON ACKNOWLEDGE&#xd;</source>
        <translation>INTERROMPI CHIAMATE SU CONFERMA&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KAllSmsOut">
        <source>SEND ALL THE MESSAGES</source>
        <translation>INVIA TUTTI I MESSAGGI</translation>
    </message>
    <message id="ModuleDynamicConstant.KSmsUntilAcknowledge">
        <source>STOP ON ACKNOWLEDGE&#xd;</source>
        <translation>INTERROMPI SU CONFERMA&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KNever">
        <source>NEVER</source>
        <translation>MAI</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAnyIcomingCall">
        <source>AT ANY INCOMING CALL</source>
        <translation>A OGNI CHIAMATA ENTRANTE</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAnyLocalEvent">
        <source>AT ANY LOCAL EVENT&#xd;</source>
        <translation>A OGNI EVENTO LOCALE&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAtInterval">
        <source>AT SPECIFIED INTERVALS</source>
        <translation>A INTERVALLI PREFISSATI</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone00">
        <source>Last TWEET Sender</source>
        <translation>Ultimo mittente TWEET</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone01">
        <source>Last VOICE Caller</source>
        <translation>Ultimo chiamante VOCE</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone02">
        <source>Last DATA Caller</source>
        <translation>Ultimo chiamante DATI</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone03">
        <source>Last SMS Sender</source>
        <translation>Ultimo mittente SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone04">
        <source>Device  (Self-Sending)</source>
        <translation>Dispositivo  (Auto-invio)</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone05">
        <source>Console</source>
        <translation>Console</translation>
    </message>
    <message id="ModuleDynamicConstant.KForwardingOpAND">
        <source>ALL THE KEYWORDS</source>
        <translation>TUTTE LE PAROLE CHIAVE</translation>
    </message>
    <message id="ModuleDynamicConstant.KForwardingOpOR">
        <source>AT LEAST ONE KEYWORD</source>
        <translation>ALMENO UNA PAROLA CHIAVE</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionNone">
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionWeekend">
        <source>Weekend (Saturday + Sunday)</source>
        <translation>Fine settimana (sabato + domenica)</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionWorking">
        <source>Monday to Friday Only</source>
        <translation>Solo da lunedì a venerdì</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionMonday">
        <source>Monday Only</source>
        <translation>Solo il lunedì</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionFriday">
        <source>Friday Only</source>
        <translation>Solo il venerdì</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionLastSunday">
        <source>Last Sunday of Every Month</source>
        <translation>Ultima domenica di ogni mese</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyOnce">
        <source>Run Only Once</source>
        <translation>Esegui una sola volta</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyDaily">
        <source>Run Daily</source>
        <translation>Esegui ogni giorno</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyWeekly">
        <source>Run  Weekly</source>
        <translation>Esegui ogni settimana</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyMonthly">
        <source>Run Monthly</source>
        <translation>Esegui ogni mese</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyYearly">
        <source>Run Yearly</source>
        <translation>Esegui ogni anno</translation>
    </message>
    <message id="ModuleDynamicConstant.KSunrise">
        <source>Sunrise</source>
        <translation>Alba</translation>
    </message>
    <message id="ModuleDynamicConstant.KSunset">
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message id="ModuleDynamicConstant.KDisable">
        <source>DISABLE</source>
        <translation>DISABILITA</translation>
    </message>
    <message id="ModuleDynamicConstant.KEnable">
        <source>ENABLE</source>
        <translation>ABILITA</translation>
    </message>
    <message id="ModuleDynamicConstant.KAnalogIn">
        <source>Analog</source>
        <translation>Analogico</translation>
    </message>
    <message id="ModuleDynamicConstant.KNTCCelsius">
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message id="ModuleDynamicConstant.KNTCFahrenheit">
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioNone">
        <source>No Audio</source>
        <translation>Nessuno</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioTone">
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioVoice">
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl01">
        <source>C&lt;x&gt;: activate on closing</source>
        <translation>C&lt;x&gt;: attiva alla chiusura</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl02">
        <source>C&lt;x&gt;: activate on opening</source>
        <translation>C&lt;x&gt;: attiva all'apertura</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl03">
        <source>C&lt;x&gt;: activate on closing / release on opening</source>
        <translation>C&lt;x&gt;: attiva alla chiusura / disattiva all'apertura</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl04">
        <source>T&lt;x&gt;: activate reaching time threshold</source>
        <translation>T&lt;x&gt;: attiva alla soglia di tempo</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl05">
        <source>P&lt;x&gt;: activate reaching counter threshold</source>
        <translation>P&lt;x&gt;: attiva alla soglia di conteggio</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl06">
        <source>P&lt;x&gt;: activate on overflow threshold</source>
        <translation>P&lt;x&gt;: attiva al superamento della soglia massima</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl07">
        <source>P&lt;x&gt;: activate on underflow threshold</source>
        <translation>P&lt;x&gt;: attiva sotto la soglia minima</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl08">
        <source>P&lt;x&gt;: activate on overflow / release on underflow</source>
        <translation>P&lt;x&gt;: attiva su massimo / disattiva su minimo</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl09">
        <source>A&lt;x&gt;: activate rising above high threshold</source>
        <translation>A&lt;x&gt;: attiva salendo sopra la soglia alta</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl10">
        <source>A&lt;x&gt;: activate falling below low threshold</source>
        <translation>A&lt;x&gt;: attiva scendendo sotto la soglia bassa</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl11">
        <source>A&lt;x&gt;: activate rising above / release falling below</source>
        <translation>A&lt;x&gt;: attiva sopra / disattiva sotto</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl12">
        <source>S&lt;x&gt;: activate below / release above setpoint</source>
        <translation>S&lt;x&gt;: attiva sotto / disattiva sopra il setpoint</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl13">
        <source>S&lt;x&gt;: activate above / release below setpoint</source>
        <translation>S&lt;x&gt;: attiva sopra / disattiva sotto il setpoint</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl14">
        <source>S&lt;x&gt;: activate below / release above setpoint + safe</source>
        <translation>S&lt;x&gt;: attiva sotto / disattiva sopra + sicur.</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJanuary">
        <source>January</source>
        <translation>Gennaio</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsFebruary">
        <source>February</source>
        <translation>Febbraio</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsMarch">
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsApril">
        <source>April</source>
        <translation>Aprile</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsMay">
        <source>May</source>
        <translation>Maggio</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJune">
        <source>June</source>
        <translation>Giugno</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJuly">
        <source>July</source>
        <translation>Luglio</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsAugust">
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsSeptember">
        <source>September</source>
        <translation>Settembre</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsOctober">
        <source>October</source>
        <translation>Ottobre</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsNovember">
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsDecember">
        <source>December</source>
        <translation>Dicembre</translation>
    </message>
    <message id="ModuleDynamicConstant.KHours">
        <source>HOURS</source>
        <translation>ORE</translation>
    </message>
    <message id="ModuleDynamicConstant.KMinutes">
        <source>MINUTES</source>
        <translation>MINUTI</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSMUsers">
        <source>Enter the NAME for the user enabled to operate the unit by free calls and shortcut commands.&#xd;- PHONE number recognized for calls and commands received within SMS.&#xd;Star character * can be used as a wildcard within the User Phone Number field.&#xd;Anyone will be recognized as an authorized user when entering the star character only.&#xd;Wildcard can be placed at any position, i.e.: setting +44* all UK phone numbers will be recognised.&#xd;Users belonging to this group are stored within SIM card phonebook.&#xd;Set POLICIES P001 if you want to enable users group on daily basis.&#xd;Enable/disable group 1 using START1/STOP1 commands.</source>
        <translation>Inserire il NOME dell'utente abilitato a comandare l'unità con chiamate gratuite e comandi rapidi.&#xd;- Numero di TELEFONO riconosciuto per le chiamate e per i comandi ricevuti via SMS.&#xd;Il carattere asterisco * può essere usato come carattere jolly nel campo Numero di telefono dell'utente.&#xd;Inserendo solo l'asterisco chiunque verrà riconosciuto come utente autorizzato.&#xd;Il carattere jolly può trovarsi in qualsiasi posizione, ad es.: impostando +44* verranno riconosciuti tutti i numeri del Regno Unito.&#xd;Gli utenti di questo gruppo sono memorizzati nella rubrica della SIM.&#xd;Impostare le POLICY P001 per abilitare il gruppo di utenti su base giornaliera.&#xd;Abilitare/disabilitare il gruppo 1 con i comandi START1/STOP1.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionMEUsers">
        <source>Enter the NAME for the user enabled to operate the unit by free calls and shortcut commands.&#xd;- PHONE number recognized for calls and commands received within SMS.&#xd;- EMAIL address recognized for commands received within Subject line.&#xd;- TWITTER identifier recognized for commands received within a tweet.&#xd;- START, optional activation date/time&#xd;- EXPIRY, optional termination date/time (user will be deleted)&#xd;- TICKET, optional allowed number of operations (user is kept in memory)&#xd;An interactive SMS could be issued when this user becomes active, is removed or a ticket is consumed.&#xd;Set POLICIES P002 if you want to enable users group on daily basis.&#xd;Enable/disable group 2 using START2/STOP2 commands. </source>
        <translation>Inserire il NOME dell'utente abilitato a comandare l'unità con chiamate gratuite e comandi rapidi.&#xd;- Numero di TELEFONO riconosciuto per le chiamate e per i comandi ricevuti via SMS.&#xd;- Indirizzo EMAIL riconosciuto per i comandi ricevuti nell'oggetto.&#xd;- Identificativo TWITTER riconosciuto per i comandi ricevuti in un tweet.&#xd;- INIZIO, data/ora di attivazione facoltativa&#xd;- SCADENZA, data/ora di termine facoltativa (l'utente verrà eliminato)&#xd;- TICKET, numero facoltativo di operazioni consentite (l'utente resta in memoria)&#xd;Può essere inviato un SMS interattivo quando l'utente diventa attivo, viene rimosso o consuma un ticket.&#xd;Impostare le POLICY P002 per abilitare il gruppo di utenti su base giornaliera.&#xd;Abilitare/disabilitare il gruppo 2 con i comandi START2/STOP2.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionRecipients">
        <source>Enter the NAME for the recipient that will receive one or more alerts issued when the selected EVENT occurs:&#xd;- CALL, plays a voice message if the recipient answers the call.&#xd;- ALTERNATE CALL, used when the primary call fails.&#xd;- SMS, including the specific TEXT.&#xd;- EXTENDED SMS, including the specific TEXT and device status.&#xd;- EMAIL, including specific TEXT in Subject line and device status in body email.&#xd;- TEXT to be used within alerts.&#xd;Set POLICIES P003 if you want to enable recipients on daily basis.&#xd;Check if you want to include this text within the report issued on NOW request. &#xd;Enable / disable recipient(s) using ALERT NOALERT command.</source>
        <translation>Inserire il NOME del destinatario che riceverà uno o più allarmi quando si verifica l'EVENTO selezionato:&#xd;- CHIAMATA, riproduce un messaggio vocale se il destinatario risponde.&#xd;- CHIAMATA ALTERNATIVA, usata quando la chiamata principale non riesce.&#xd;- SMS, con il TESTO specifico.&#xd;- SMS ESTESO, con il TESTO specifico e lo stato del dispositivo.&#xd;- EMAIL, con il TESTO specifico nell'oggetto e lo stato del dispositivo nel corpo del messaggio.&#xd;- TESTO da usare negli allarmi.&#xd;Impostare le POLICY P003 per abilitare i destinatari su base giornaliera.&#xd;Selezionare per includere questo testo nel rapporto inviato su richiesta NOW.&#xd;Abilitare / disabilitare i destinatari con i comandi ALERT e NOALERT.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemDevice">
        <source>Enter information related to this device:&#xd;- IDENTIFIER: name sent as prefix to messages e.g. “Site No 20”&#xd;- PHONE number in international format of the installed SIM card&#xd;- EMAIL address shown as the sender within email messages&#xd;- PASSWORD to access device from console and web.&#xd;- CLOCK: can set automatically or manually&#xd;- WEBID to access the Internet account once webservices are enabled.</source>
        <translation>Inserire le informazioni relative a questo dispositivo:&#xd;- IDENTIFICATIVO: nome inviato come prefisso dei messaggi, ad es. “Sito n. 20”&#xd;- Numero di TELEFONO della SIM installata, in formato internazionale&#xd;- Indirizzo EMAIL indicato come mittente nei messaggi email&#xd;- PASSWORD per accedere al dispositivo dalla console e dal web.&#xd;- OROLOGIO: impostazione automatica o manuale&#xd;- WEBID per accedere all'account Internet quando i servizi web sono abilitati.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemDevice500">
        <source>Enter information related to this device:&#xd;- IDENTIFIER: name sent as prefix to messages e.g. “Site No 20”&#xd;- PHONE number in international format of the installed SIM card&#xd;- Address where to forward received EMAILs from the device&#xd;- PASSWORD to access device from console and web.&#xd;- CLOCK: can set automatically or manually&#xd;- WEBID to access the Internet account once webservices are enabled.</source>
        <translation>Inserire le informazioni relative a questo dispositivo:&#xd;- IDENTIFICATIVO: nome inviato come prefisso dei messaggi, ad es. “Sito n. 20”&#xd;- Numero di TELEFONO della SIM installata, in formato internazionale&#xd;- Indirizzo a cui inoltrare le EMAIL ricevute dal dispositivo&#xd;- PASSWORD per accedere al dispositivo dalla console e dal web.&#xd;- OROLOGIO: impostazione automatica o manuale&#xd;- WEBID per accedere all'account Internet quando i servizi web sono abilitati.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemAPN">
        <source>Enter the Access Point Name provided by your Network Operator to use Internet.&#xd;Specify USER name and PASSWORD if required.&#xd;Once the APN has been set, this unit will enable WEBSERVICES by creating an account accessible from the web: https://web.corvane.example.&#xd;To access the configuration and control environment you must provide the WEBID assigned to this unit and the device password you defined in device setting Y001.&#xd;Set the preferred behaviour by means of POLICIES P008.</source>
        <translation>Inserire l'Access Point Name fornito dal proprio operatore di rete per l'uso di Internet.&#xd;Specificare NOME UTENTE e PASSWORD se richiesti.&#xd;Una volta impostato l'APN, l'unità abiliterà i SERVIZI WEB creando un account accessibile dal web: https://web.corvane.example.&#xd;Per accedere all'ambiente di configurazione e controllo occorre fornire il WEBID assegnato all'unità e la password del dispositivo definita nell'impostazione Y001.&#xd;Impostare il comportamento preferito tramite le POLICY P008.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemSMTP">
        <source>If you want to send emails from this unit you must set the OUTGOING MAIL SERVER.&#xd;Specify USER name and PASSWORD if required.&#xd;Default port 25 could be changed.&#xd;This device supports standard SMTP (Simple Mail Transfer Protocol), SMTPS using TLS connection not supported.&#xd;The APN (Access Point Name) is required to access the Web.&#xd;When the SMTP server is left unset, this unit will fallback to a default server that can be used for small email volume; we strongly suggest to specify your own SMTP server because we cannot guarantee reliability of this service. </source>
        <translation>Per inviare email da questa unità occorre impostare il SERVER DI POSTA IN USCITA.&#xd;Specificare NOME UTENTE e PASSWORD se richiesti.&#xd;La porta predefinita 25 può essere modificata.&#xd;Il dispositivo supporta l'SMTP standard (Simple Mail Transfer Protocol); l'SMTPS su connessione TLS non è supportato.&#xd;Per accedere al web è necessario l'APN (Access Point Name).&#xd;Se il server SMTP non è impostato, l'unità userà un server predefinito adatto a piccoli volumi di email; si consiglia vivamente di impostare un proprio server SMTP, perché l'affidabilità di questo servizio non può essere garantita.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemPOP3">
        <source>If you want this unit receive commands within the subject field of emails, you must set the INCOMING MAIL SERVER.&#xd;Specify USER name and PASSWORD if required.&#xd;Default port 110 could be changed.&#xd;This device supports standard POP3 (Post Office Protocol 3).&#xd;The APN (Access Point Name) is required to access the Web.&#xd;This unit will verify the mailbox at specified MAILBOX MONITORING INTERVAL.</source>
        <translation>Perché l'unità riceva comandi nell'oggetto delle email occorre impostare il SERVER DI POSTA IN ARRIVO.&#xd;Specificare NOME UTENTE e PASSWORD se richiesti.&#xd;La porta predefinita 110 può essere modificata.&#xd;Il dispositivo supporta il POP3 standard (Post Office Protocol 3).&#xd;Per accedere al web è necessario l'APN (Access Point Name).&#xd;L'unità controllerà la casella di posta all'INTERVALLO DI CONTROLLO CASELLA impostato.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTracing">
        <source>This device can trace all the events by pushing information to a remote log file accessible from the associated account available at https://web.corvane.example.&#xd;Here you can enable or disable this feature.</source>
        <translation>Il dispositivo può tracciare tutti gli eventi inviando le informazioni a un file di log remoto, consultabile dall'account associato disponibile su https://web.corvane.example.&#xd;Qui è possibile abilitare o disabilitare questa funzione.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitter">
        <source>This device can send alerts and receive commands through Twitter.&#xd;A Twitter account associated with this device is required.&#xd;Log in to your Twitter account (or create a new one for this device), then:&#xd;- SETTINGS &gt; Mobile &#xd;- Add a phone &gt; Turn on Twitter text messaging&#xd;Enter the information required:&#xd;- Country/region&#xd;- Phone number (this device)&#xd;- Carrier&#xd;Enter here the following information:&#xd;- USER NAME for your Twitter account&#xd;- Your carrier's SHORTCODE:&#xd;&lt;https://help.twitter.com/en/using-twitter/supported-mobile-carriers&gt;&#xd;&#xd;WARNING&#xd;Every tweet sent by this unit will be charged as a standard SMS.&#xd;Tweets received are charged by your carrier like any other received SMS.&#xd;</source>
        <translation>Il dispositivo può inviare allarmi e ricevere comandi tramite Twitter.&#xd;È necessario un account Twitter associato a questo dispositivo.&#xd;Accedere al proprio account Twitter (o crearne uno nuovo per questo dispositivo), quindi:&#xd;- IMPOSTAZIONI &gt; Dispositivo mobile &#xd;- Aggiungi telefono &gt; Attiva i messaggi di testo di Twitter&#xd;Inserire le informazioni richieste:&#xd;- Paese/regione&#xd;- Numero di telefono (di questo dispositivo)&#xd;- Operatore&#xd;Inserire qui le seguenti informazioni:&#xd;- NOME UTENTE dell'account Twitter&#xd;- SHORTCODE del proprio operatore:&#xd;&lt;https://help.twitter.com/en/using-twitter/supported-mobile-carriers&gt;&#xd;&#xd;ATTENZIONE&#xd;Ogni tweet inviato dall'unità viene addebitato come un normale SMS.&#xd;I tweet ricevuti vengono addebitati dall'operatore come qualsiasi altro SMS ricevuto.&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitterStart">
        <source>Once completed click the START button.</source>
        <translation>Al termine fare clic sul pulsante AVVIA.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitterStop">
        <source>Click STOP to remove this device from Twitter account.</source>
        <translation>Fare clic su ARRESTA per rimuovere questo dispositivo dall'account Twitter.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemIFTTT">
        <source>This device can receive commands and trace events to IFTTT service.&#xd;This device will use the following settings:&#xd;- IFTT PHONE number&#xd;  (international format e.g. +15550123456)&#xd;- IFTT EMAIL address&#xd;Checking ENABLE, this device will send an email tagged #LOG for every local event; the trace is in the body of the email, in the same format used for local and remote tracing.&#xd;&#xd;WARNING&#xd;The APN (Access Point Name) is required to send emails.&#xd;Commands received from IFTTT are charged by your carrier like any other received SMS.</source>
        <translation>Il dispositivo può ricevere comandi e tracciare eventi verso il servizio IFTTT.&#xd;Il dispositivo userà le seguenti impostazioni:&#xd;- Numero di TELEFONO IFTTT&#xd;  (formato internazionale, ad es. +15550123456)&#xd;- Indirizzo EMAIL IFTTT&#xd;Selezionando ABILITA, il dispositivo invierà un'email con il tag #LOG per ogni evento locale; la traccia si trova nel corpo dell'email, nello stesso formato dei tracciamenti locale e remoto.&#xd;&#xd;ATTENZIONE&#xd;Per inviare email è necessario l'APN (Access Point Name).&#xd;I comandi ricevuti da IFTTT vengono addebitati dall'operatore come qualsiasi altro SMS ricevuto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemIFTTTv500">
        <source>This device can receive commands and trace events to IFTTT service.&#xd;This device will use the following settings:&#xd;- IFTTT PHONE number&#xd;  (international format e.g. +15550123456)&#xd;- SENDER EMAIL address&#xd;- CC EMAIL address will receive copy of any email sent to IFTTT&#xd;- TAG to be included into the Subject of the email&#xd;&#xd;WARNING&#xd;The APN (Access Point Name) is required to send emails.&#xd;Commands received from IFTTT are charged by your carrier like any other received SMS.</source>
        <translation>Il dispositivo può ricevere comandi e tracciare eventi verso il servizio IFTTT.&#xd;Il dispositivo userà le seguenti impostazioni:&#xd;- Numero di TELEFONO IFTTT&#xd;  (formato internazionale, ad es. +15550123456)&#xd;- Indirizzo EMAIL MITTENTE&#xd;- L'indirizzo EMAIL IN CC riceverà una copia di ogni email inviata a IFTTT&#xd;- TAG da includere nell'oggetto dell'email&#xd;&#xd;ATTENZIONE&#xd;Per inviare email è necessario l'APN (Access Point Name).&#xd;I comandi ricevuti da IFTTT vengono addebitati dall'operatore come qualsiasi altro SMS ricevuto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsDigitalInputs">
        <source>Disable/enable digital input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Disabilitare/abilitare l'ingresso digitale e assegnargli un NOME significativo.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Impostare il TEMPO DI ATTIVAZIONE necessario per rilevare le variazioni.&#xd;È possibile riprodurre un segnale audio facoltativo sul cicalino o sull'altoparlante locale quando l'ingresso passa da chiuso ad aperto e viceversa.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsPower">
        <source>Available only for devices equipped with the battery.&#xd;Disable/enable power supply monitor and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the external supply is lost and recovered.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Disponibile solo per i dispositivi dotati di batteria.&#xd;Disabilitare/abilitare il controllo dell'alimentazione e assegnargli un NOME significativo.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Impostare il TEMPO DI ATTIVAZIONE necessario per rilevare le variazioni.&#xd;È possibile riprodurre un segnale audio facoltativo sul cicalino o sull'altoparlante locale quando l'alimentazione esterna viene a mancare e quando ritorna.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsAnalogInputs">
        <source>Disable/select analog input channel and assign a meaningful NAME.&#xd;Input can receive 0...10V / 0...20mA signals or NTC sensor.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set the optional ZERO offset (as a percent of input range), the TOP value corresponding to full scale reading and the UNIT to be used for this measurement.&#xd;Set thresholds for the measured value and optional audio feedback to be reproduced on local buzzer or speaker on low/high threshold detection. Thresholds HYSTERESIS can be adjusted for analog signals.&#xd;Celsius / Fahrenheit selection available for NTC operation.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Disabilitare/selezionare il canale di ingresso analogico e assegnargli un NOME significativo.&#xd;L'ingresso accetta segnali 0...10V / 0...20mA o un sensore NTC.&#xd;Il canale entra nei messaggi di stato solo se abilitato.&#xd;Impostare il TEMPO DI ATTIVAZIONE necessario per rilevare le variazioni.&#xd;Impostare l'offset di ZERO facoltativo (in percentuale del campo di ingresso), il valore di FONDO SCALA corrispondente alla lettura massima e l'UNITÀ da usare per questa misura.&#xd;Impostare le soglie e un segnale audio facoltativo per la soglia bassa o alta. L'ISTERESI delle soglie è regolabile per i segnali analogici.&#xd;Selezione Celsius / Fahrenheit disponibile per il funzionamento con NTC.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsCounterInputs">
        <source>Disable/enable multifunction input as digital input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Disabilitare/abilitare l'ingresso multifunzione come ingresso digitale e assegnargli un NOME significativo.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Impostare il TEMPO DI ATTIVAZIONE necessario per rilevare le variazioni.&#xd;È possibile riprodurre un segnale audio facoltativo sul cicalino o sull'altoparlante locale quando l'ingresso passa da chiuso ad aperto e viceversa.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsTimeCounters">
        <source>Disable/enable multifunction input as time counter input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set ACCUMULATED TIME threshold and optional audio feedback to be reproduced on local buzzer or speaker on threshold detection.&#xd;Specify if a SELF RESET should occur when the threshold is reached or it will be managed by means of ZERO1 (2) command. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the accumulated time threshold is detected.</source>
        <translation>Disabilitare/abilitare l'ingresso multifunzione come contatore di tempo e assegnargli un NOME significativo.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Impostare il TEMPO DI ATTIVAZIONE necessario per rilevare le variazioni.&#xd;Impostare la soglia di TEMPO ACCUMULATO e un segnale audio facoltativo da riprodurre sul cicalino o sull'altoparlante locale al raggiungimento della soglia.&#xd;Specificare se eseguire un AZZERAMENTO AUTOMATICO al raggiungimento della soglia oppure gestire l'azzeramento con il comando ZERO1 (2).&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto al raggiungimento della soglia di tempo accumulato.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsPulseCounters">
        <source>Disable/enable multifunction input as pulse counter input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set UNDERFLOW, OVERFLOW, ACCUMULATED COUNTS threshold and optional audio feedback to be reproduced on local buzzer or speaker on threshold detection.&#xd;Specify if a SELF RESET should occur when the threshold is reached or it will be managed by means of ZERO1 (2) command.&#xd;Set the number of pulses to increment the counter by 1, the minimum detectable pulse width (20ms for electronic switches and 100ms for mechanical switches) and the UNIT to be used for this measurement.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the accumulated count threshold is detected.</source>
        <translation>Disabilitare/abilitare l'ingresso multifunzione come contaimpulsi e assegnargli un NOME significativo.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Impostare le soglie MINIMA, MASSIMA e CONTEGGI ACCUMULATI e un segnale audio facoltativo da riprodurre sul cicalino o sull'altoparlante locale al raggiungimento di una soglia.&#xd;Specificare se eseguire un AZZERAMENTO AUTOMATICO al raggiungimento della soglia oppure gestire l'azzeramento con il comando ZERO1 (2).&#xd;Impostare il numero di impulsi che incrementa il contatore di 1, la durata minima dell'impulso rilevabile (20ms per contatti elettronici e 100ms per contatti meccanici) e l'UNITÀ da usare per questa misura.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto al raggiungimento della soglia di conteggi accumulati.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsDigitalOutputs">
        <source>Disable/enable relay output and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Check RETENTIVE if you want this output restored after a power failure.&#xd;Check REMOTE CONTROL if you want to allow output control from remote by means of free calls and commands.&#xd;Optionally assign a LOCAL CONTROL to bind this channel to a local resource, creating dependency.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this output is turned on or off.</source>
        <translation>Disabilitare/abilitare l'uscita a relè e assegnarle un NOME significativo.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Selezionare RITENTIVA per ripristinare lo stato dell'uscita dopo una mancanza di alimentazione.&#xd;Selezionare CONTROLLO REMOTO per consentire il comando dell'uscita da remoto tramite chiamate gratuite e comandi.&#xd;Assegnare facoltativamente un CONTROLLO LOCALE per legare questo canale a una risorsa locale, creando una dipendenza.&#xd;È possibile riprodurre un segnale audio facoltativo sul cicalino o sull'altoparlante locale quando l'uscita viene attivata e disattivata.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando l'uscita viene attivata o disattivata.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsBattery">
        <source>Available only for devices equipped with the battery.&#xd;Disable/enable battery monitor and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set low/high battery thresholds and optional audio feedback to be reproduced on local buzzer or speaker when battery thresholds are detected.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Disponibile solo per i dispositivi dotati di batteria.&#xd;Disabilitare/abilitare il controllo della batteria e assegnargli un NOME significativo.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Impostare il TEMPO DI ATTIVAZIONE necessario per rilevare le variazioni.&#xd;Impostare le soglie bassa/alta della batteria e un segnale audio facoltativo da riprodurre sul cicalino o sull'altoparlante locale al rilevamento delle soglie.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsInternalTemperature">
        <source>Disable/enable internal temperature sensor.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set low/high temperature sensor thresholds and optional audio feedback to be reproduced on local buzzer or speaker when temperature thresholds are detected.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Disabilitare/abilitare il sensore di temperatura interno.&#xd;Le informazioni di questo canale saranno incluse nei messaggi di stato del dispositivo solo se abilitato.&#xd;Impostare il TEMPO DI ATTIVAZIONE necessario per rilevare le variazioni.&#xd;Impostare le soglie bassa/alta del sensore di temperatura e un segnale audio facoltativo da riprodurre sul cicalino o sull'altoparlante locale al rilevamento delle soglie.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsGeofence">
        <source>Disable/enable position detector based on one or more network information:&#xd;- detect COUNTRY CHANGE&#xd;- detect NETWORK CHANGE&#xd;- detect AREA CHANGE&#xd;- detect CELL CHANGE&#xd;Assign a meaningful NAME and set an optional audio feedback to be reproduced on local buzzer or speaker when a monitored parameter is changing.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when a network parameter is changing.</source>
        <translation>Disabilitare/abilitare il rilevatore di posizione basato su una o più informazioni di rete:&#xd;- rileva CAMBIO DI PAESE&#xd;- rileva CAMBIO DI RETE&#xd;- rileva CAMBIO DI AREA&#xd;- rileva CAMBIO DI CELLA&#xd;Assegnare un NOME significativo e impostare un segnale audio facoltativo da riprodurre sul cicalino o sull'altoparlante locale quando cambia un parametro controllato.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando cambia un parametro di rete.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionCommands">
        <source>Anyone can control this unit from remote by means of commands, providing the device password.&#xd;Registered users are allowed to control the unit by means of Shortcut commands that doesn't require a password.&#xd;Set a meaningful DESCRIPTION for this command and specify the SHORTCUT WORD that will be recognized as valid command.&#xd;Optionally assign a KEYBOARD COMMAND to be accepted during an active call.&#xd;Select the operation or enter a command sequence (up to 5) to be executed once the command is recognized.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this shortcut command is received.</source>
        <translation>Chiunque può comandare questa unità da remoto con i comandi, fornendo la password del dispositivo.&#xd;Gli utenti registrati possono comandare l'unità con comandi rapidi che non richiedono password.&#xd;Impostare una DESCRIZIONE significativa del comando e la PAROLA DI COMANDO che sarà riconosciuta come comando valido.&#xd;Assegnare facoltativamente un COMANDO DA TASTIERA da accettare durante una chiamata attiva.&#xd;Selezionare l'operazione o inserire una sequenza di comandi (fino a 5) da eseguire quando il comando viene riconosciuto.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando si riceve questo comando rapido.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers1v500">
        <source>Allow/reject remote commands from registered users belonging to group 1.&#xd;Restrict the operation for users belonging to group 1 to specific weekdays and time period during each day.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Consentire/rifiutare i comandi remoti degli utenti registrati del gruppo 1.&#xd;Limitare l'operatività degli utenti del gruppo 1 a specifici giorni della settimana e a una fascia oraria giornaliera.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando un gruppo di utenti viene abilitato o disabilitato.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers1">
        <source>Allow/reject remote commands from registered users belonging to group 1.&#xd;Restrict the operation for users belonging to group 1 to specific weekdays and time period during each day.&#xd;Set the INTERACTIVE SMS to reply denied users.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Consentire/rifiutare i comandi remoti degli utenti registrati del gruppo 1.&#xd;Limitare l'operatività degli utenti del gruppo 1 a specifici giorni della settimana e a una fascia oraria giornaliera.&#xd;Impostare l'SMS INTERATTIVO di risposta agli utenti non autorizzati.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando un gruppo di utenti viene abilitato o disabilitato.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers2v500">
        <source>Allow/reject remote commands from registered users belonging to group 2.&#xd;Restrict the operation for users belonging to group 2 to specific weekdays and time period during each day.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Consentire/rifiutare i comandi remoti degli utenti registrati del gruppo 2.&#xd;Limitare l'operatività degli utenti del gruppo 2 a specifici giorni della settimana e a una fascia oraria giornaliera.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando un gruppo di utenti viene abilitato o disabilitato.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers2">
        <source>Allow/reject remote commands from registered users belonging to group 2.&#xd;Restrict the operation for users belonging to group 2 to specific weekdays and time period during each day.&#xd;Set the INTERACTIVE SMS to reply denied users.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Consentire/rifiutare i comandi remoti degli utenti registrati del gruppo 2.&#xd;Limitare l'operatività degli utenti del gruppo 2 a specifici giorni della settimana e a una fascia oraria giornaliera.&#xd;Impostare l'SMS INTERATTIVO di risposta agli utenti non autorizzati.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando un gruppo di utenti viene abilitato o disabilitato.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyRecipients">
        <source>Enable or disable alerts to recipients.&#xd;Restrict the alert service to Recipients to specific weekdays and time period during each day. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing when alerts are enabled or disabled.</source>
        <translation>Abilitare o disabilitare gli allarmi ai destinatari.&#xd;Limitare il servizio di allarme ai destinatari a specifici giorni della settimana e a una fascia oraria giornaliera.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando gli allarmi vengono abilitati o disabilitati.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyCallsIn">
        <source>Set the BEHAVIOUR ON INCOMING CALLS from registered users belonging to group 1 and 2:&#xd;- NONE, all incoming calls will be rejected.&#xd;- PULSE, activates the output on for the specified ACTIVATION TIME. &#xd;- TOGGLE, inverts output status. Answers the call after TIME TO ANSWER.&#xd;- REVERSE, pulse output1, pause, pulse output 2 specifying all TIMES. &#xd;- ANSWER, answers the call after the specified TIME TO ANSWER. DTMF commands accepted.&#xd;Specify if a FEEDBACK must be sent to user once the call has been recognized, it could be a call, a call on activation only or a status sms.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for valid incoming call.</source>
        <translation>Impostare il COMPORTAMENTO SU CHIAMATE ENTRANTI degli utenti registrati dei gruppi 1 e 2:&#xd;- NESSUNO, tutte le chiamate entranti vengono rifiutate.&#xd;- IMPULSO, attiva l'uscita per il TEMPO DI ATTIVAZIONE specificato.&#xd;- COMMUTAZIONE, inverte lo stato dell'uscita. Risponde alla chiamata dopo il TEMPO DI RISPOSTA.&#xd;- INVERSIONE, impulso sull'uscita 1, pausa, impulso sull'uscita 2, con tutti i TEMPI specificati.&#xd;- RISPOSTA, risponde alla chiamata dopo il TEMPO DI RISPOSTA specificato. Sono accettati comandi DTMF.&#xd;Specificare se inviare una CONFERMA all'utente quando la chiamata è stata riconosciuta: può essere una chiamata, una chiamata solo su attivazione o un SMS di stato.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto per le chiamate entranti valide.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyCallsOut">
        <source>Set the behaviour for alert calls originated by this device:&#xd;- Make all the calls&#xd;- Stop calling when a recipient answers and press any key&#xd;Specify the duration for each call and the time interval between calls. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing for originated calls.</source>
        <translation>Impostare il comportamento delle chiamate di allarme effettuate dal dispositivo:&#xd;- Esegui tutte le chiamate&#xd;- Interrompi le chiamate quando un destinatario risponde e preme un tasto qualsiasi&#xd;Specificare la durata di ogni chiamata e l'intervallo di tempo tra le chiamate.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto per le chiamate effettuate.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicySmsIn">
        <source>Specify if a feedback must be sent to user once a valid incoming SMS has been recognized: it could be a call, a call on activation only or a status sms.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for valid SMS received.</source>
        <translation>Specificare se inviare una conferma all'utente quando un SMS entrante valido è stato riconosciuto: può essere una chiamata, una chiamata solo su attivazione o un SMS di stato.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto per gli SMS validi ricevuti.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicySmsOut">
        <source>Set the behaviour for the alert SMS originated by this device:&#xd;- Send all messages&#xd;- Stop when receiving an acknowledge SMS including the text &quot;ACK&quot;&#xd;Specify the TIME INTERVAL BETWEEN MESSAGES.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for originated SMS.</source>
        <translation>Impostare il comportamento degli SMS di allarme inviati dal dispositivo:&#xd;- Invia tutti i messaggi&#xd;- Interrompi alla ricezione di un SMS di conferma contenente il testo &quot;ACK&quot;&#xd;Specificare l'INTERVALLO TRA I MESSAGGI.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto per gli SMS inviati.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyWeb">
        <source>Set the way you want this device will manage the connection to Web. This largely depends on your tariff plan. This unit will update the Web account:&#xd;- At any incoming call (recognized or not recognized)&#xd;- At any local event&#xd;- At specified INTERVALS&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the unit connects to Web account.</source>
        <translation>Impostare il modo in cui il dispositivo gestisce la connessione al Web. Dipende molto dal proprio piano tariffario. L'unità aggiornerà l'account Web:&#xd;- A ogni chiamata entrante (riconosciuta o non riconosciuta)&#xd;- A ogni evento locale&#xd;- A INTERVALLI prefissati&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando l'unità si connette all'account Web.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyWebV500">
        <source>Set the way you want this device will manage the connection to Web. This largely depends on your tariff plan. This unit will update the Web account:&#xd;- MIN TIME BETWEEN CONNECTIONS&#xd;   choose NO to ignore local events&#xd;&#xd;- MAX TIME BETWEEN CONNECTIONS&#xd;   choose NO for no connection time&#xd;&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the unit connects to Web account.&#xd;&#xd;See the TCPPUSH command to enable / disable a permanent connection.</source>
        <translation>Impostare il modo in cui il dispositivo gestisce la connessione al Web. Dipende molto dal proprio piano tariffario. L'unità aggiornerà l'account Web:&#xd;- TEMPO MINIMO TRA LE CONNESSIONI&#xd;   scegliere NO per ignorare gli eventi locali&#xd;&#xd;- TEMPO MASSIMO TRA LE CONNESSIONI&#xd;   scegliere NO per nessun tempo di connessione&#xd;&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando l'unità si connette all'account Web.&#xd;&#xd;Vedere il comando TCPPUSH per abilitare / disabilitare una connessione permanente.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyTamsel">
        <source>Create an operation to be executed on selected TRIGGER EVENT, assigning a meaningful NAME.&#xd;Select the operation or enter a COMMANDS sequence (up to 5 commands) to be executed.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this activity is executed.</source>
        <translation>Creare un'operazione da eseguire al verificarsi dell'EVENTO ATTIVANTE selezionato, assegnandole un NOME significativo.&#xd;Selezionare l'operazione o inserire una sequenza di COMANDI (fino a 5 comandi) da eseguire.&#xd;Specificare il TESTO da usare per il registro interno e per il tracciamento locale e remoto quando questa attività viene eseguita.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionInteractiveSms">
        <source>Here you can set the text of SMS that could be sent to Users:&#xd;- when the user is enabled (START date/time).&#xd;- when the user is disabled (EXPIRY date/time).&#xd;- when the user consumes a ticket&#xd;  (remaining tickets included at the end of SMS).&#xd;- when the command is denied by POLICIES P001 / P002.</source>
        <translation>Qui è possibile impostare il testo degli SMS che possono essere inviati agli utenti:&#xd;- quando l'utente viene abilitato (data/ora di INIZIO).&#xd;- quando l'utente viene disabilitato (data/ora di SCADENZA).&#xd;- quando l'utente consuma un ticket&#xd;  (i ticket rimanenti vengono indicati alla fine dell'SMS).&#xd;- quando il comando viene rifiutato dalle POLICY P001 / P002.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionForwarding">
        <source>Specify the PHONE NUMBER to forward all correspondence incoming SMS that matches at least one of the following conditions:&#xd;- SENDER PHONE NUMBER&#xd;- Up to 5 KEYWORDs found within the message&#xd;You can specify if all keywords must be present or one at least.</source>
        <translation>Specificare il NUMERO DI TELEFONO a cui inoltrare tutti gli SMS in arrivo che soddisfano almeno una delle seguenti condizioni:&#xd;- NUMERO DI TELEFONO DEL MITTENTE&#xd;- Fino a 5 PAROLE CHIAVE presenti nel messaggio&#xd;È possibile specificare se devono essere presenti tutte le parole chiave o almeno una.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSchedule">
        <source>Create an operation to be executed at due date and time, assigning a meaningful DESCRIPTION.&#xd;Select DATE AND TIME to enter:&#xd;- AT specific hour:minute&#xd;- SUNRISE (will be updated automatically every Sunday) +/- OFFSET&#xd;- SUNSET (will be updated automatically every Sunday) +/- OFFSET&#xd;This activity will be deployed only if the specified CONDITION is satisfied.&#xd;Set if this activity must be executed (FREQUENCY) ONCE or DAILY, WEEKLY, MONTHLY, YEARLY.&#xd;Selecting ONCE, the activity will be deleted once executed.&#xd;Select the operation or enter a command sequence (up to 5) to be executed.</source>
        <translation>Creare un'operazione da eseguire a una data e ora stabilite, assegnandole una DESCRIZIONE significativa.&#xd;Selezionare la DATA E ORA da inserire:&#xd;- ALLE ore:minuti specificati&#xd;- ALBA (aggiornata automaticamente ogni domenica) +/- SCOSTAMENTO&#xd;- TRAMONTO (aggiornato automaticamente ogni domenica) +/- SCOSTAMENTO&#xd;L'attività verrà eseguita solo se la CONDIZIONE specificata è soddisfatta.&#xd;Impostare se l'attività deve essere eseguita (FREQUENZA) UNA VOLTA oppure OGNI GIORNO, SETTIMANA, MESE, ANNO.&#xd;Scegliendo UNA VOLTA, l'attività verrà eliminata dopo l'esecuzione.&#xd;Selezionare l'operazione o inserire una sequenza di comandi (fino a 5) da eseguire.</translation>
    </message>
</context>
</TS>
