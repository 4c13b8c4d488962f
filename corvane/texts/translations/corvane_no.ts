<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name></name>
    <message id="ModuleDynamicConstant.KTooltipMainFile">
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainLocal">
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainRemote">
        <source>Remote</source>
        <translation>Ekstern</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainTerminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainHelp">
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToLocal">
        <source>Send to Local Device</source>
        <translation>Send til lokal enhet</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToRemote">
        <source>Send to Remote Device</source>
        <translation>Send til fjernenhet</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToFileRemoteConfig">
        <source>Save REMOTE Configuration on FILE</source>
        <translation>Lagre konfigurasjonen fra FJERNENHETEN til FIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToFileLocalConfig">
        <source>Save DEVICE Configuration on FILE</source>
        <translation>Lagre konfigurasjonen fra ENHETEN til FIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitFile">
        <source>Exit from 'File' Mode</source>
        <translation>Avslutt 'Fil'-modus</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitLocal">
        <source>Exit from Local Mode</source>
        <translation>Avslutt lokal modus</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitRemote">
        <source>Exit from 'Remote' Mode</source>
        <translation>Avslutt 'Ekstern'-modus</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSMUsers">
        <source>GROUP 1 USERS</source>
        <translation>BRUKERE GRUPPE 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMEUsers">
        <source>GROUP 2 USERS</source>
        <translation>BRUKERE GRUPPE 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipRecipients">
        <source>RECIPIENTS</source>
        <translation>MOTTAKERE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSystem">
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipChannels">
        <source>INPUTS/OUTPUTS</source>
        <translation>INNGANGER/UTGANGER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipCommands">
        <source>COMMAND SHORTCUTS</source>
        <translation>SNARVEIKOMMANDOER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipPolicy">
        <source>POLICY</source>
        <translation>REGLER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipInteractiveSMS">
        <source>INTERACTIVE SMS</source>
        <translation>INTERAKTIV SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipForwarding">
        <source>FORWARDING</source>
        <translation>VIDERESENDING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSchedule">
        <source>SCHEDULED</source>
        <translation>TIDSPLAN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsDelete">
        <source>Delete the Entire Group</source>
        <translation>Slett hele gruppen</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsDefault">
        <source>Restore the entire group to the factory</source>
        <translation>Tilbakestill hele gruppen til fabrikkinnstillinger</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsQR">
        <source>Generate QRCode / SMS</source>
        <translation>Lag QR-kode / SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsSearch">
        <source>Search Name...</source>
        <translation>Søk etter navn...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipClickToReload">
        <source>Shift + Click to update the group</source>
        <translation>Shift + klikk for å oppdatere gruppen</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipConfirm">
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipCancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsBase">
        <source>BASIC</source>
        <translation>ENKEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsBaseHelpTag">
        <source>Corvane in basic mode</source>
        <translation>Corvane i enkel modus</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsAdvanced">
        <source>ADVANCED</source>
        <translation>AVANSERT</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsAdvancedHelpTag">
        <source>Corvane in advanced mode</source>
        <translation>Corvane i avansert modus</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipOpenFile">
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipNewFile">
        <source>New File</source>
        <translation>Ny fil</translation>
    </message>
    <message id="ModuleDynamicConstant.KNewFileNoName">
        <source>NoName</source>
        <translation>Navnløs</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipComPort">
        <source>Com Port</source>
        <translation>COM-port</translation>
    </message>
    <message id="ModuleDynamicConstant.KComPortNone">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipKOpen">
        <source>Device Password</source>
        <translation>Enhetspassord</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipWebID">
        <source>WEB ID</source>
        <translation>WEB-ID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipPhoneNumber">
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogPromptSave">
        <source>Do you want to save changes to this document?</source>
        <translation>Vil du lagre endringene i dette dokumentet?</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogSave">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogDontSave">
        <source>Don't Save</source>
        <translation>Ikke lagre</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogCancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuCut">
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuCopy">
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuPaste">
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message id="ModuleDynamicConstant.KAreYouSure">
        <source>Are You Sure?</source>
        <translation>Er du sikker?</translation>
    </message>
    <message id="ModuleDynamicConstant.KTakeSameTime">
        <source>This may take some time.</source>
        <translation>Dette kan ta litt tid.</translation>
    </message>
    <message id="ModuleDynamicConstant.KLeaveWithoutSaving">
        <source>Do you want to leave without saving?</source>
        <translation>Vil du gå ut uten å lagre?</translation>
    </message>
    <message id="ModuleDynamicConstant.KSaveConfRemote">
        <source>Do you want to save the remote configuration?</source>
        <translation>Vil du lagre konfigurasjonen på fjernenheten?</translation>
    </message>
    <message id="ModuleDynamicConstant.KNoWebConnection">
        <source>Connection is not available. Quit anyway?</source>
        <translation>Tilkobling er ikke tilgjengelig. Avslutte likevel?</translation>
    </message>
    <message id="ModuleDynamicConstant.KUsersCompress">
        <source>Do you want to reorder eliminating empty positions?</source>
        <translation>Vil du sortere på nytt og fjerne tomme posisjoner?</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorComPort">
        <source>ERROR!</source>
        <translation>FEIL!</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorComTimeout">
        <source>TIMEOUT</source>
        <translation>TIDSAVBRUDD</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorCantOpenComPort">
        <source>We can't open the port</source>
        <translation>Kan ikke åpne porten</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceUnknown">
        <source>Device Unknown</source>
        <translation>Ukjent enhet</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorIncompatibleDevice">
        <source>Incompatible Device</source>
        <translation>Inkompatibel enhet</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorInvalidData">
        <source>Invalid Data</source>
        <translation>Ugyldige data</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoSIMCapability">
        <source>SIM Capability:</source>
        <translation>SIM-kapasitet:</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorWrongPIN">
        <source>Wrong password!&#xd;WARNING:&#xd;After 20 consecutive attempts using a wrong password the console will be permanently blocked.</source>
        <translation>Feil passord!&#xd;ADVARSEL:&#xd;Etter 20 forsøk på rad med feil passord blir konsollen permanent sperret.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorPermanentlyLocked">
        <source>A wrong password has been entered 20 times to protect sensitive data the console interface is permanently locked</source>
        <translation>Feil passord er angitt 20 ganger, og for å beskytte sensitive data er konsollgrensesnittet nå permanent sperret</translation>
    </message>
    <message id="ModuleDynamicConstant.KDeviceIsOff">
        <source>The device is waiting for shutdown. Remove the power supply to complete the operation.</source>
        <translation>Enheten venter på å slå seg av. Koble fra strømforsyningen for å fullføre operasjonen.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceGE500Needed">
        <source>These data can be sent only to devices with software version equal to or greater than 05.00!&#xd;We recommend that you update your device!</source>
        <translation>Disse dataene kan bare sendes til enheter med programvareversjon 05.00 eller nyere!&#xd;Vi anbefaler at du oppdaterer enheten!</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceLE500Needed">
        <source>These data can be sent only to devices with software version less than 5.00!</source>
        <translation>Disse dataene kan bare sendes til enheter med programvareversjon lavere enn 5.00!</translation>
    </message>
    <message id="ModuleDynamicConstant.KSimCapacityWarning">
        <source>Will be copied to the SIM Only the first %capacity% positions.&#xd;Continue?</source>
        <translation>Bare de første %capacity% posisjonene blir kopiert til SIM-kortet.&#xd;Fortsette?</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSwitchOFF">
        <source>Would you TURN OFF the unit?&#xd;WARNING: This unit will be inoperative until the power supply is removed then restored!</source>
        <translation>Vil du SLÅ AV enheten?&#xd;ADVARSEL: Enheten er ute av drift til strømforsyningen er koblet fra og deretter koblet til igjen!</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSwitchOffFail">
        <source>Turning off the device fails</source>
        <translation>Avslåing av enheten mislyktes</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoTCPUSH">
        <source>Do you want to enable permanent data connection ?&#xd;&#xd;When permanent link is active the remote unit will try to keep the link to server, allowing real time operation.&#xd;The unit will send a couple of bytes periodically in order to keep the connection permanently open.&#xd;Data traffic for such real time operation is less than 4k/day .&#xd;Of course any command, alert or configuration exchanged with remote unit will produce additional data traffic.</source>
        <translation>Vil du aktivere permanent datatilkobling?&#xd;&#xd;Når den permanente forbindelsen er aktiv, prøver fjernenheten å holde forbindelsen til serveren, slik at drift i sanntid er mulig.&#xd;Enheten sender et par byte med jevne mellomrom for å holde forbindelsen permanent åpen.&#xd;Datatrafikken for slik sanntidsdrift er mindre enn 4k/dag.&#xd;All kommando-, varsel- og konfigurasjonsutveksling med fjernenheten gir naturligvis ekstra datatrafikk.</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSendTCPUSH1Fail">
        <source>The activation of the permanent connection via the command at#tcpush=1 is NOT successful! &#xd;Do you want to retry?</source>
        <translation>Aktiveringen av den permanente forbindelsen med kommandoen at#tcpush=1 var IKKE vellykket! &#xd;Vil du prøve igjen?</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSendTCPUSH0Fail">
        <source>The deactivation of the permanent connection via the command at # tcpush=0 is NOT successful! &#xd;Do you want to retry?</source>
        <translation>Deaktiveringen av den permanente forbindelsen med kommandoen at # tcpush=0 var IKKE vellykket! &#xd;Vil du prøve igjen?</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorRemote">
        <source>Remote Error</source>
        <translation>Feil ved fjerntilkobling</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQueueBusy">
        <source>Too many commands are waiting to be fetched by remote device</source>
        <translation>For mange kommandoer venter på å bli hentet av fjernenheten</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBadPassword">
        <source>Wrong password</source>
        <translation>Feil passord</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorMISSINGPARA">
        <source>Missing the phone number of the device</source>
        <translation>Enhetens telefonnummer mangler</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorGeneric">
        <source>Generic Error</source>
        <translation>Generell feil</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError102">
        <source>Lost Connection</source>
        <translation>Tilkoblingen ble brutt</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError103">
        <source>Name Resolution Error</source>
        <translation>Feil ved navneoppslag</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError400">
        <source>BAD REQUEST</source>
        <translation>UGYLDIG FORESPØRSEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError403">
        <source>FORBIDDEN</source>
        <translation>INGEN TILGANG</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError404">
        <source>Unknown device / Wrong password / Account locked</source>
        <translation>Ukjent enhet / feil passord / konto sperret</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError500">
        <source>INTERNAL SERVER ERROR</source>
        <translation>INTERN SERVERFEIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError503">
        <source>SERVICE UNAVAILABLE</source>
        <translation>TJENESTEN ER IKKE TILGJENGELIG</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorFAIL">
        <source>Operation Failed (however API key, signature etc were okay)</source>
        <translation>Operasjonen mislyktes (API-nøkkel, signatur osv. var likevel i orden)</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOKEY">
        <source>Missing Key</source>
        <translation>Nøkkel mangler</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOSIG">
        <source>Missing Signature</source>
        <translation>Signatur mangler</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOOP">
        <source>Missing Operation</source>
        <translation>Operasjon mangler</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBADSIG">
        <source>Bad Signature</source>
        <translation>Ugyldig signatur</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorINVALIDKEY">
        <source>Invalid API Key</source>
        <translation>Ugyldig API-nøkkel</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorINSUFFICIENTCREDITS">
        <source>Insufficient Credits</source>
        <translation>Ikke nok kreditt</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBADDEST">
        <source>Destination is invalid&#xd;</source>
        <translation>Ugyldig destinasjon&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotSaved">
        <source>The configuration could not be saved. The file is unchanged and your changes are kept.</source>
        <translation>Konfigurasjonen kunne ikke lagres. Filen er uendret, og endringene dine er beholdt.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotOpened">
        <source>The configuration file could not be read.</source>
        <translation>Konfigurasjonsfilen kunne ikke leses.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotRegular">
        <source>It is not a regular file (a folder, a pipe or a device).</source>
        <translation>Det er ikke en vanlig fil (en mappe, et rør eller en enhet).</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileTooLarge">
        <source>It is larger than 16 MiB.</source>
        <translation>Den er større enn 16 MiB.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileUnknownType">
        <source>The file's extension names no device model. Configuration files end in %extensions%.</source>
        <translation>Filendelsen angir ingen enhetsmodell. Konfigurasjonsfiler ender på %extensions%.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorProgramFileNotRead">
        <source>A file of the program could not be read; the program goes on without it.</source>
        <translation>En av programmets filer kunne ikke leses; programmet fortsetter uten den.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorPreferencesNotSaved">
        <source>The program's settings are not saved in this file.</source>
        <translation>Programmets innstillinger blir ikke lagret i denne filen.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQRPageNotWritten">
        <source>The QR code page could not be written.</source>
        <translation>Siden med QR-koden kunne ikke skrives.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQRPageNotShown">
        <source>The QR code page could not be shown: no program here opens HTML pages. Open this file with a web browser:</source>
        <translation>Siden med QR-koden kunne ikke vises: ingen program her åpner HTML-sider. Åpne denne filen i en nettleser:</translation>
    </message>
    <message id="ModuleDynamicConstant.KPromptFileReadAsLatin1">
        <source>Not UTF-8: read as ISO-8859-1</source>
        <translation>Ikke UTF-8: lest som ISO-8859-1</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorUnsendableCharacter">
        <source>These characters cannot be sent to the device: %1</source>
        <translation>Disse tegnene kan ikke sendes til enheten: %1</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorNoFreeRow">
        <source>No free position left in this group</source>
        <translation>Ingen ledige plasser igjen i denne gruppen</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoDeviceStillAnswering">
        <source>The device is still answering: close the program when it has finished.</source>
        <translation>Enheten svarer fortsatt: lukk programmet når den er ferdig.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoDeviceStillAnsweringTryLater">
        <source>The device is still answering: try again when it has finished.</source>
        <translation>Enheten svarer fortsatt: prøv igjen når den er ferdig.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoSimPagesLeftOut">
        <source>The SIM was not unlocked: the SM users, ME users and Recipients pages were left out.</source>
        <translation>SIM-kortet ble ikke låst opp: sidene SM-brukere, ME-brukere og Mottakere ble utelatt.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoPageNotConfirmed">
        <source>The device did not confirm that the page was erased: its records are marked as not confirmed.</source>
        <translation>Enheten bekreftet ikke at siden ble slettet: postene er merket som ikke bekreftet.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoRecordNotOnModel">
        <source>This record is not part of the open model: nothing was written.</source>
        <translation>Denne posten hører ikke til den åpne modellen: ingenting ble skrevet.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorHelpFileNotFounf">
        <source>Help File not Found.</source>
        <translation>Finner ikke hjelpefilen.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorLibKit">
        <source>Requires an HTML engine</source>
        <translation>Krever en HTML-motor</translation>
    </message>
    <message id="ModuleDynamicConstant.KActivityError">
        <source>Complete with the required parameters</source>
        <translation>Fyll inn de nødvendige parameterne</translation>
    </message>
    <message id="ModuleDynamicConstant.KLanguage">
        <source>EN</source>
        <translation>NO</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemDevice">
        <source>DEVICE</source>
        <translation>ENHET</translation>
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
        <translation>FJERNLOGGING</translation>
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
        <translation>DIGITAL INNGANG I1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI2">
        <source>DIGITAL INPUT I2</source>
        <translation>DIGITAL INNGANG I2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI3">
        <source>DIGITAL INPUT I3</source>
        <translation>DIGITAL INNGANG I3</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI4">
        <source>DIGITAL INPUT I4</source>
        <translation>DIGITAL INNGANG I4</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI5">
        <source>DIGITAL INPUT I5</source>
        <translation>DIGITAL INNGANG I5</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI6">
        <source>DIGITAL INPUT I6</source>
        <translation>DIGITAL INNGANG I6</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI7">
        <source>DIGITAL INPUT I7</source>
        <translation>DIGITAL INNGANG I7</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI8">
        <source>DIGITAL INPUT I8</source>
        <translation>DIGITAL INNGANG I8</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelMain">
        <source>POWER SUPPLY MONITOR</source>
        <translation>STRØMOVERVÅKING</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelBatt">
        <source>BATTERY</source>
        <translation>BATTERI</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelA1">
        <source>ANALOG INPUT A1</source>
        <translation>ANALOG INNGANG A1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelA2">
        <source>ANALOG INPUT A2</source>
        <translation>ANALOG INNGANG A2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelTemp">
        <source>INTERNAL TEMPERATURE</source>
        <translation>INTERN TEMPERATUR</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelC1">
        <source>DIGITAL INPUT C1</source>
        <translation>DIGITAL INNGANG C1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelC2">
        <source>DIGITAL INPUT C2</source>
        <translation>DIGITAL INNGANG C2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelT1">
        <source>TIME COUNTER T1</source>
        <translation>TIDSTELLER T1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelT2">
        <source>TIME COUNTER T2</source>
        <translation>TIDSTELLER T2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelP1">
        <source>PULSE COUNTER P1</source>
        <translation>PULSTELLER P1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelP2">
        <source>PULSE COUNTER P2</source>
        <translation>PULSTELLER P2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelGeofence">
        <source>GEOFENCE</source>
        <translation>GEOGJERDE</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO1">
        <source>RELAY OUTPUT O1</source>
        <translation>RELÉUTGANG O1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO2">
        <source>RELAY OUTPUT O2</source>
        <translation>RELÉUTGANG O2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO3">
        <source>RELAY OUTPUT O3</source>
        <translation>RELÉUTGANG O3</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO4">
        <source>RELAY OUTPUT O4</source>
        <translation>RELÉUTGANG O4</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsStatus">
        <source>STATUS REQUEST</source>
        <translation>STATUSFORESPØRSEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1On">
        <source>OUT 1 ON REQUEST</source>
        <translation>UTGANG 1 PÅ</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2On">
        <source>OUT 2 ON REQUEST</source>
        <translation>UTGANG 2 PÅ</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1Off">
        <source>OUT 1 OFF REQUEST</source>
        <translation>UTGANG 1 AV</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2Off">
        <source>OUT 2 OFF REQUEST</source>
        <translation>UTGANG 2 AV</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1Pulse">
        <source>OUT 1 PULSE REQUEST</source>
        <translation>UTGANG 1 PULS</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2Pulse">
        <source>OUT 2 PULSE REQUEST</source>
        <translation>UTGANG 2 PULS</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyUsers1">
        <source>USERS 1</source>
        <translation>BRUKERE 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyUsers2">
        <source>USERS 2</source>
        <translation>BRUKERE 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyRecipients">
        <source>RECIPIENTS</source>
        <translation>MOTTAKERE</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyIncomingCalls">
        <source>INCOMING CALLS</source>
        <translation>INNGÅENDE ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyOriginatedCalls">
        <source>ORIGINATED CALLS</source>
        <translation>UTGÅENDE ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyIncomingSms">
        <source>INCOMING SMS</source>
        <translation>INNGÅENDE SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyOriginatedSms">
        <source>ORIGINATED SMS</source>
        <translation>UTGÅENDE SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyWebServices">
        <source>WEB SERVICES</source>
        <translation>WEBTJENESTER</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyTamsel">
        <source>TAMSEL</source>
        <translation>TAMSEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent00">
        <source>Power Supply Failure</source>
        <translation>Strømforsyning brutt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent01">
        <source>Input 1 Closing</source>
        <translation>Inngang 1 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent02">
        <source>Input 2 Closing</source>
        <translation>Inngang 2 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent03">
        <source>Input 3 Closing</source>
        <translation>Inngang 3 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent04">
        <source>Input 4 Closing</source>
        <translation>Inngang 4 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent05">
        <source>Input 5 Closing</source>
        <translation>Inngang 5 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent06">
        <source>Input 6 Closing</source>
        <translation>Inngang 6 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent07">
        <source>Input 7 Closing</source>
        <translation>Inngang 7 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent08">
        <source>Input 8 Closing</source>
        <translation>Inngang 8 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent10">
        <source>Power Supply Restore</source>
        <translation>Strømforsyning gjenopprettet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent11">
        <source>Input 1 Opening</source>
        <translation>Inngang 1 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent12">
        <source>Input 2 Opening</source>
        <translation>Inngang 2 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent13">
        <source>Input 3 Opening</source>
        <translation>Inngang 3 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent14">
        <source>Input 4 Opening</source>
        <translation>Inngang 4 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent15">
        <source>Input 5 Opening</source>
        <translation>Inngang 5 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent16">
        <source>Input 6 Opening</source>
        <translation>Inngang 6 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent17">
        <source>Input 7 Opening</source>
        <translation>Inngang 7 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent18">
        <source>Input 8 Opening</source>
        <translation>Inngang 8 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent21">
        <source>Counter Input 1 Closing</source>
        <translation>Telleinngang 1 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent22">
        <source>Counter Input 2 Closing</source>
        <translation>Telleinngang 2 lukket</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent23">
        <source>Falling Below Pulse Counter 1 Ratio</source>
        <translation>Pulsteller 1: fall under pulsrate</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent24">
        <source>Falling Below Pulse Counter 2 Ratio</source>
        <translation>Pulsteller 2: fall under pulsrate</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent31">
        <source>Counter Input 1 Opening</source>
        <translation>Telleinngang 1 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent32">
        <source>Counter Input 2 Opening</source>
        <translation>Telleinngang 2 åpnet</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent33">
        <source>Rising Above Pulse Counter 1 Ratio</source>
        <translation>Pulsteller 1: stigning over pulsrate</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent34">
        <source>Rising Above Pulse Counter 2 Ratio</source>
        <translation>Pulsteller 2: stigning over pulsrate</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent35">
        <source>Rising (Above) Time Counter 1</source>
        <translation>Tidsteller 1: stigning over terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent36">
        <source>Rising (Above) Time Counter 2</source>
        <translation>Tidsteller 2: stigning over terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.Kevent37">
        <source>Rising (Above) Pulse Counter 1</source>
        <translation>Pulsteller 1: stigning over terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.Kevent38">
        <source>Rising (Above) Pulse Counter 2</source>
        <translation>Pulsteller 2: stigning over terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent40">
        <source>Falling Below Low Battery</source>
        <translation>Batteri: fall under lav terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent41">
        <source>Falling Below ADC1 Threshold</source>
        <translation>ADC1: fall under terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent42">
        <source>Falling Below ADC2 Threshold</source>
        <translation>ADC2: fall under terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent43">
        <source>Falling Below Low Internal Temperature</source>
        <translation>Intern temperatur: fall under lav terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent50">
        <source>Rising Above High Battery</source>
        <translation>Batteri: stigning over høy terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent51">
        <source>Rising Above ADC1 Threshold</source>
        <translation>ADC1: stigning over terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent52">
        <source>Rising Above ADC2 Threshold</source>
        <translation>ADC2: stigning over terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent53">
        <source>Rising Above High Internal Temperature</source>
        <translation>Intern temperatur: stigning over høy terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent70">
        <source>MCC changed</source>
        <translation>MCC endret</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent71">
        <source>MNC changed</source>
        <translation>MNC endret</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent72">
        <source>LAC changed</source>
        <translation>LAC endret</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent73">
        <source>CI changed</source>
        <translation>CI endret</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent75">
        <source>Start-up Conditional</source>
        <translation>Betinget oppstart</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent80">
        <source>Output 1 Set</source>
        <translation>Utgang 1 satt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent81">
        <source>Output 2 Set</source>
        <translation>Utgang 2 satt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent82">
        <source>Output 1 Reset</source>
        <translation>Utgang 1 tilbakestilt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent83">
        <source>Output 2 Reset</source>
        <translation>Utgang 2 tilbakestilt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent84">
        <source>Output 3 Set</source>
        <translation>Utgang 3 satt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent85">
        <source>Output 4 Set</source>
        <translation>Utgang 4 satt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent87">
        <source>Output 3 Reset</source>
        <translation>Utgang 3 tilbakestilt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent88">
        <source>Output 4 Reset</source>
        <translation>Utgang 4 tilbakestilt</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent90">
        <source>Device Start-up&#xd;</source>
        <translation>Oppstart av enhet&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent91">
        <source>Memory 1 Set&#xd;</source>
        <translation>Minne 1 satt&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent92">
        <source>Memory 2 Set&#xd;</source>
        <translation>Minne 2 satt&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent93">
        <source>Memory 3 Set&#xd;</source>
        <translation>Minne 3 satt&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent94">
        <source>Memory 1 Reset&#xd;</source>
        <translation>Minne 1 tilbakestilt&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent95">
        <source>Memory 2 Reset&#xd;</source>
        <translation>Minne 2 tilbakestilt&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent96">
        <source>Memory 3 Reset&#xd;</source>
        <translation>Minne 3 tilbakestilt&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemID">
        <source>IDENTIFIER</source>
        <translation>IDENTIFIKATOR</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDevicePhone">
        <source>PHONE</source>
        <translation>TELEFON</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDeviceEmail">
        <source>EMAIL</source>
        <translation>E-POST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDevicePassword">
        <source>PASSWORD</source>
        <translation>PASSORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDeviceClock">
        <source>CLOCK</source>
        <translation>KLOKKE</translation>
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
        <translation>BRUKER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemApnPassword">
        <source>PASSWORD</source>
        <translation>PASSORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSMTP">
        <source>SMTP SERVER</source>
        <translation>SMTP-SERVER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpPort">
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpUser">
        <source>USER</source>
        <translation>BRUKER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpPassword">
        <source>PASSWORD</source>
        <translation>PASSORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPOP3">
        <source>POP3 SERVER</source>
        <translation>POP3-SERVER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3Port">
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3User">
        <source>USER</source>
        <translation>BRUKER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3Time">
        <source>MAILBOX MONITORING INTERVAL</source>
        <translation>INTERVALL FOR POSTKASSEKONTROLL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemRemoteTraceEnable">
        <source>ENABLE REMOTE TRACING</source>
        <translation>AKTIVER FJERNLOGGING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterAccount">
        <source>USER NAME</source>
        <translation>BRUKERNAVN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterShortCode">
        <source>OPERATOR SHORTCODE</source>
        <translation>OPERATØRENS KORTNUMMER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterRegistrationButton">
        <source>START</source>
        <translation>START</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterRemoveButton">
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterLocalOnly">
        <source>Only available with the connected device</source>
        <translation>Kun tilgjengelig med tilkoblet enhet</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTwitterWarning">
        <source>Operation failed.. &#xd;Make sure that the device can send SMS.</source>
        <translation>Operasjonen mislyktes. &#xd;Kontroller at enheten kan sende SMS.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTTrace">
        <source>ENABLE EMAIL TRACING</source>
        <translation>AKTIVER E-POSTLOGGING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTEmailSenderV500">
        <source>SENDER EMAIL</source>
        <translation>AVSENDER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTEmailCCV500">
        <source>CC EMAIL</source>
        <translation>CC E-POST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTTagV500">
        <source>TAG</source>
        <translation>TAGG</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyTrace">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersEnable">
        <source>ALLOW REMOTE COMMANDS</source>
        <translation>TILLAT FJERNKOMMANDOER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyRecipientsEnable">
        <source>ENABLE ALERTS TO RECIPIENTS</source>
        <translation>AKTIVER VARSLER TIL MOTTAKERE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersStartTime">
        <source>ENABLES DAILY FROM...</source>
        <translation>AKTIVERES DAGLIG FRA...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersStopTime">
        <source>DISABLES DAILY AT...</source>
        <translation>DEAKTIVERES DAGLIG KL...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersInteractiveSms">
        <source>INTERACTIVE SMS</source>
        <translation>INTERAKTIV SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInMode">
        <source>BEHAVIOUR ON INCOMING CALLS</source>
        <translation>HANDLING VED INNGÅENDE ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime1">
        <source>OUT1 ACTIVATION TIME</source>
        <translation>AKTIVERINGSTID UTGANG 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime2">
        <source>PAUSE TIME BETWEEN OUT1 AND OUT2</source>
        <translation>PAUSE MELLOM UTGANG 1 OG UTGANG 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime3">
        <source>OUT2 ACTIVATION TIME</source>
        <translation>AKTIVERINGSTID UTGANG 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTTA">
        <source>TIME TO ANSWER</source>
        <translation>TID FØR SVAR</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInFeedback">
        <source>FEEDBACK</source>
        <translation>TILBAKEMELDING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutMode">
        <source>ORIGINATED CALLS MODE</source>
        <translation>UTGÅENDE ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutTime">
        <source>ORIGINATED CALL TIME</source>
        <translation>VARIGHET UTGÅENDE ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutDelay">
        <source>TIME BETWEEN CALLS&#xd;</source>
        <translation>TID MELLOM ANROP&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsInFeedback">
        <source>FEEDBACK</source>
        <translation>TILBAKEMELDING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsOutMode">
        <source>ORIGINATED SMS MODE</source>
        <translation>MODUS FOR UTGÅENDE SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsOutDelay">
        <source>TIME INTERVAL BETWEEN MESSAGES</source>
        <translation>TIDSINTERVALL MELLOM MELDINGER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebTrigger">
        <source>TRIGGER MODE</source>
        <translation>UTLØSERMODUS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebTime">
        <source>INTERVAL BETWEEN CONNECTIONS</source>
        <translation>INTERVALL MELLOM TILKOBLINGER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyName">
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyEvents">
        <source>TRIG EVENT</source>
        <translation>UTLØSER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyEventsAND">
        <source>&amp;&amp; TRIG EVENT</source>
        <translation>&amp;&amp; UTLØSER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebMinTimeV500">
        <source>MIN TIME BETWEEN CONNECTIONS</source>
        <translation>MIN. TID MELLOM TILKOBLINGER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebMaxTimeV500">
        <source>MAX TIME BETWEEN CONNECTIONS</source>
        <translation>MAKS. TID MELLOM TILKOBLINGER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditName">
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPhoneNumber">
        <source>PHONE</source>
        <translation>TELEFON</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditEmail">
        <source>EMAIL</source>
        <translation>E-POST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTwitter">
        <source>TWITTER</source>
        <translation>TWITTER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditStart">
        <source>START</source>
        <translation>START</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditInteractiveSms">
        <source>INTERACTIVE SMS</source>
        <translation>INTERAKTIV SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditExpiry">
        <source>EXPIRY</source>
        <translation>UTLØP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTickets">
        <source>TICKET</source>
        <translation>KLIPP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientName">
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientEvents">
        <source>EVENT</source>
        <translation>HENDELSE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientPhone1">
        <source>CALL</source>
        <translation>ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientPhone2">
        <source>ALTERNATE CALL</source>
        <translation>ALT. ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSms">
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientXSms">
        <source>EXTENDED SMS</source>
        <translation>UTVIDET SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientEmail">
        <source>EMAIL</source>
        <translation>E-POST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSmsText">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSmsTextInclude">
        <source>Include TEXT within the report issued on NOW request</source>
        <translation>Ta med TEKST i rapporten som sendes ved NOW-forespørsel</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientTwitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastCall">
        <source>Last Voice Call</source>
        <translation>Siste taleanrop</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastData">
        <source>Last Data Call</source>
        <translation>Siste dataanrop</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastSMS">
        <source>Last SMS Sender</source>
        <translation>Siste SMS-avsender</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientDevice">
        <source>Self-Sending</source>
        <translation>Sending til seg selv</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientConsole">
        <source>Com Port</source>
        <translation>COM-port</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsID">
        <source>DESCRIPTION</source>
        <translation>BESKRIVELSE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsSMS">
        <source>SHORTCUT WORD</source>
        <translation>SNARVEIORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsDTMF">
        <source>KEYBOARD COMMAND (DTMF)</source>
        <translation>TASTATURKOMMANDO (DTMF)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsActivity">
        <source>COMMANDS</source>
        <translation>KOMMANDOER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsTrace">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditInteractiveSmsText">
        <source>MESSAGE TEXT</source>
        <translation>MELDINGSTEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingRecipient">
        <source>RECIPIENT PHONE NUMBER / EMAIL</source>
        <translation>MOTTAKERS TELEFONNUMMER / E-POST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingSender">
        <source>SENDER PHONE NUMBER</source>
        <translation>AVSENDERS TELEFONNUMMER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingKeyword">
        <source>KEYWORD</source>
        <translation>NØKKELORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleDescription">
        <source>DESCRIPTION</source>
        <translation>BESKRIVELSE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleDateTime">
        <source>DATE AND TIME</source>
        <translation>DATO OG TID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleCondition">
        <source>CONDITION</source>
        <translation>BETINGELSE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleFrequency">
        <source>FREQUENCY</source>
        <translation>FREKVENS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleActivity">
        <source>COMMANDS</source>
        <translation>KOMMANDOER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditDeleteRow">
        <source>Delete the current position ...</source>
        <translation>Slett gjeldende posisjon ...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditClone">
        <source>Clone</source>
        <translation>Dupliser</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSpeech">
        <source>Play Message in the Device</source>
        <translation>Spill av meldingen i enheten</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditDefaultRow">
        <source>Restore the Item Selected to the factory</source>
        <translation>Tilbakestill valgt element til fabrikkinnstilling</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTrace">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsName">
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsUnit">
        <source>UNIT</source>
        <translation>ENH.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputTime">
        <source>ACTIVATION TIME</source>
        <translation>AKTIVERINGSTID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioOPN">
        <source>ON OPEN</source>
        <translation>VED ÅPNING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioOpn">
        <source>Audio to be Played at the Opening</source>
        <translation>Lyd som spilles av ved åpning</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioCLS">
        <source>ON CLOSE</source>
        <translation>VED LUKKING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioCls">
        <source>Audio to be Played at the Closing</source>
        <translation>Lyd som spilles av ved lukking</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioCLSBlackout">
        <source>FAILURE</source>
        <translation>BRUDD</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioOpnBlackout">
        <source>Audio to be Played at Power Supply Failure</source>
        <translation>Lyd som spilles av ved brudd i strømforsyningen</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioOPNBlackout">
        <source>RESTORE</source>
        <translation>GJENOPPR.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioClsBlackout">
        <source>Audio to be Played at Power Supply Restore</source>
        <translation>Lyd som spilles av når strømforsyningen gjenopprettes</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsHyst">
        <source>HYSTERESIS</source>
        <translation>HYSTERESE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsTop">
        <source>TOP</source>
        <translation>TOPP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsZero">
        <source>ZERO</source>
        <translation>NULL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsTime">
        <source>ACTIVATION TIME</source>
        <translation>AKTIVERINGSTID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsThrB">
        <source>LOW THRS (FALLING BELOW)</source>
        <translation>LAV TERSKEL (FALL UNDER)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioB">
        <source>Audio to be Played Falling Low Threshold</source>
        <translation>Lyd som spilles av ved fall under lav terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsThrA">
        <source>HIGH THRS (RISING ABOVE)</source>
        <translation>HØY TERSKEL (STIGNING OVER)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioA">
        <source>Audio to be Played Rising High Threshold</source>
        <translation>Lyd som spilles av ved stigning over høy terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsTime">
        <source>ACTIVATION TIME</source>
        <translation>AKTIVERINGSTID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsAudioCls">
        <source>Audio to be Played at the Closing</source>
        <translation>Lyd som spilles av ved lukking</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsAudioOpn">
        <source>Audio to be Played at the Opening</source>
        <translation>Lyd som spilles av ved åpning</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersTime">
        <source>ACTIVATION TIME</source>
        <translation>AKTIVERINGSTID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersThr">
        <source>ACCUMULATED TIME THRS</source>
        <translation>TERSKEL AKKUM. TID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersThrHelpTag">
        <source>0(Disabled)...999999min</source>
        <translation>0(Deaktivert)...999999min</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAuto">
        <source>SELF RESET</source>
        <translation>AUTO-NULLSTILLING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersAudio">
        <source>Audio to be Played Rising Threshold</source>
        <translation>Lyd som spilles av ved stigning over terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPulse">
        <source>PULSE (ms)</source>
        <translation>PULS (ms)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPulseHeplTag">
        <source>Minimum detectable pulse</source>
        <translation>Minste registrerbare puls</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPPMHelpTag">
        <source>Pulses per Count (1...100)</source>
        <translation>Pulser per telling (1...100)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPPM">
        <source>PULSES/cnt</source>
        <translation>PULS/telling</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseThrB">
        <source>UNDERFLOW THRS</source>
        <translation>UNDERFLYT-TERSKEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrHelpTag">
        <source>0(Disabled)...3000 Count per Minutes</source>
        <translation>0(Deaktivert)...3000 tellinger per minutt</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseThrA">
        <source>OVERFLOW THRS</source>
        <translation>OVERFLYT-TERSKEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrT">
        <source>ACCUMULATED COUNTS THRS</source>
        <translation>TERSKEL AKKUM. TELLINGER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrTHelpTag">
        <source>0(Disabled)...999999 Counts</source>
        <translation>0(Deaktivert)...999999 tellinger</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioT">
        <source>Audio to be Played Rising Total Pulse Threshold</source>
        <translation>Lyd som spilles av ved stigning over terskel for totalt antall pulser</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsNameOutputs">
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsRitentive">
        <source>RETENTIVE</source>
        <translation>BEHOLD TILSTAND</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsRemote">
        <source>REMOTE CONTROL</source>
        <translation>FJERNSTYRING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioActivate">
        <source>ON ACTIVATE</source>
        <translation>VED AKTIVERING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioComboHelpTag">
        <source>Audio to be played</source>
        <translation>Lyd som skal spilles av</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioRelease">
        <source>ON RELEASE</source>
        <translation>VED DEAKTIVERING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsLocal">
        <source>LOCAL CONTROL</source>
        <translation>LOKAL STYRING</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsBattTempTime">
        <source>ACTIVATION TIME</source>
        <translation>AKTIVERINGSTID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceMCC">
        <source>DETECT COUNTRY CHANGE (MCC)</source>
        <translation>OPPDAG LANDSBYTTE (MCC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceMNC">
        <source>DETECT NETWORK CHANGE (MNC)</source>
        <translation>OPPDAG NETTVERKSBYTTE (MNC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceLAC">
        <source>DETECT AREA CHANGE (LAC)</source>
        <translation>OPPDAG OMRÅDEBYTTE (LAC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceCI">
        <source>DETECT CELL CHANGE (CI)</source>
        <translation>OPPDAG CELLEBYTTE (CI)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsNameGeofence">
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceAudio">
        <source>AUDIO ON POSITION CHANGE</source>
        <translation>LYD VED POSISJONSENDRING</translation>
    </message>
    <message id="ModuleDynamicConstant.KClockDisabled">
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message id="ModuleDynamicConstant.KClockEnabled">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="ModuleDynamicConstant.KDay">
        <source>d</source>
        <translation>d</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayMonday">
        <source>Monday</source>
        <translation>Mandag</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayTuesday">
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayWednesday">
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayThursday">
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayFriday">
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message id="ModuleDynamicConstant.KDaySaturday">
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message id="ModuleDynamicConstant.KDaySunday">
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message id="ModuleDynamicConstant.KNone">
        <source>NONE</source>
        <translation>INGEN</translation>
    </message>
    <message id="ModuleDynamicConstant.KNoneF">
        <source>NONE</source>
        <translation>INGEN</translation>
    </message>
    <message id="ModuleDynamicConstant.KPulse">
        <source>PULSE</source>
        <translation>PULS</translation>
    </message>
    <message id="ModuleDynamicConstant.KToggle">
        <source>TOGGLE</source>
        <translation>VEKSLE</translation>
    </message>
    <message id="ModuleDynamicConstant.KReverse">
        <source>REVERSE</source>
        <translation>REVERSERING</translation>
    </message>
    <message id="ModuleDynamicConstant.KAnswerDTMF">
        <source>ANSWER</source>
        <translation>SVAR</translation>
    </message>
    <message id="ModuleDynamicConstant.KCall">
        <source>CALL</source>
        <translation>ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KCallToggleOn">
        <source>CALL ON TOGGLE ON</source>
        <translation>ANROP VED AKTIVERING</translation>
    </message>
    <message id="ModuleDynamicConstant.KStatusSms">
        <source>STATUS SMS</source>
        <translation>STATUS-SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KAllCallsOut">
        <source>MAKE ALL CALLS</source>
        <translation>UTFØR ALLE ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KCallsUntilAcknowledge">
        <source>STOP CALLS ON ACKNOWLEDGE&#xd;</source>
        <translation>STOPP ANROP VED KVITTERING&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KAllSmsOut">
        <source>SEND ALL THE MESSAGES</source>
        <translation>SEND ALLE MELDINGENE</translation>
    </message>
    <message id="ModuleDynamicConstant.KSmsUntilAcknowledge">
        <source>STOP ON ACKNOWLEDGE&#xd;</source>
        <translation>STOPP VED KVITTERING&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KNever">
        <source>NEVER</source>
        <translation>ALDRI</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAnyIcomingCall">
        <source>AT ANY INCOMING CALL</source>
        <translation>VED HVERT INNGÅENDE ANROP</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAnyLocalEvent">
        <source>AT ANY LOCAL EVENT&#xd;</source>
        <translation>VED HVER LOKALE HENDELSE&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAtInterval">
        <source>AT SPECIFIED INTERVALS</source>
        <translation>MED ANGITTE INTERVALLER</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone00">
        <source>Last TWEET Sender</source>
        <translation>Siste TWEET-avsender</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone01">
        <source>Last VOICE Caller</source>
        <translation>Siste TALE-anroper</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone02">
        <source>Last DATA Caller</source>
        <translation>Siste DATA-anroper</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone03">
        <source>Last SMS Sender</source>
        <translation>Siste SMS-avsender</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone04">
        <source>Device  (Self-Sending)</source>
        <translation>Enhet (sending til seg selv)</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone05">
        <source>Console</source>
        <translation>Konsoll</translation>
    </message>
    <message id="ModuleDynamicConstant.KForwardingOpAND">
        <source>ALL THE KEYWORDS</source>
        <translation>ALLE NØKKELORDENE</translation>
    </message>
    <message id="ModuleDynamicConstant.KForwardingOpOR">
        <source>AT LEAST ONE KEYWORD</source>
        <translation>MINST ETT NØKKELORD</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionNone">
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionWeekend">
        <source>Weekend (Saturday + Sunday)</source>
        <translation>Helg (lørdag + søndag)</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionWorking">
        <source>Monday to Friday Only</source>
        <translation>Kun mandag til fredag</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionMonday">
        <source>Monday Only</source>
        <translation>Kun mandag</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionFriday">
        <source>Friday Only</source>
        <translation>Kun fredag</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionLastSunday">
        <source>Last Sunday of Every Month</source>
        <translation>Siste søndag i hver måned</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyOnce">
        <source>Run Only Once</source>
        <translation>Kjør kun én gang</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyDaily">
        <source>Run Daily</source>
        <translation>Kjør daglig</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyWeekly">
        <source>Run  Weekly</source>
        <translation>Kjør ukentlig</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyMonthly">
        <source>Run Monthly</source>
        <translation>Kjør månedlig</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyYearly">
        <source>Run Yearly</source>
        <translation>Kjør årlig</translation>
    </message>
    <message id="ModuleDynamicConstant.KSunrise">
        <source>Sunrise</source>
        <translation>Sol opp</translation>
    </message>
    <message id="ModuleDynamicConstant.KSunset">
        <source>Sunset</source>
        <translation>Sol ned</translation>
    </message>
    <message id="ModuleDynamicConstant.KDisable">
        <source>DISABLE</source>
        <translation>DEAKTIVERT</translation>
    </message>
    <message id="ModuleDynamicConstant.KEnable">
        <source>ENABLE</source>
        <translation>AKTIVERT</translation>
    </message>
    <message id="ModuleDynamicConstant.KAnalogIn">
        <source>Analog</source>
        <translation>Analog</translation>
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
        <translation>Ingen lyd</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioTone">
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioVoice">
        <source>Voice</source>
        <translation>Tale</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl01">
        <source>C&lt;x&gt;: activate on closing</source>
        <translation>C&lt;x&gt;: aktiver ved lukking</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl02">
        <source>C&lt;x&gt;: activate on opening</source>
        <translation>C&lt;x&gt;: aktiver ved åpning</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl03">
        <source>C&lt;x&gt;: activate on closing / release on opening</source>
        <translation>C&lt;x&gt;: aktiver ved lukking / deaktiver ved åpning</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl04">
        <source>T&lt;x&gt;: activate reaching time threshold</source>
        <translation>T&lt;x&gt;: aktiver når tidsterskelen nås</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl05">
        <source>P&lt;x&gt;: activate reaching counter threshold</source>
        <translation>P&lt;x&gt;: aktiver når tellerterskelen nås</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl06">
        <source>P&lt;x&gt;: activate on overflow threshold</source>
        <translation>P&lt;x&gt;: aktiver ved overflyt-terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl07">
        <source>P&lt;x&gt;: activate on underflow threshold</source>
        <translation>P&lt;x&gt;: aktiver ved underflyt-terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl08">
        <source>P&lt;x&gt;: activate on overflow / release on underflow</source>
        <translation>P&lt;x&gt;: på ved overflyt / av ved underflyt</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl09">
        <source>A&lt;x&gt;: activate rising above high threshold</source>
        <translation>A&lt;x&gt;: aktiver ved stigning over høy terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl10">
        <source>A&lt;x&gt;: activate falling below low threshold</source>
        <translation>A&lt;x&gt;: aktiver ved fall under lav terskel</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl11">
        <source>A&lt;x&gt;: activate rising above / release falling below</source>
        <translation>A&lt;x&gt;: aktiver over / deaktiver under</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl12">
        <source>S&lt;x&gt;: activate below / release above setpoint</source>
        <translation>S&lt;x&gt;: aktiver under / deaktiver over settpunkt</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl13">
        <source>S&lt;x&gt;: activate above / release below setpoint</source>
        <translation>S&lt;x&gt;: aktiver over / deaktiver under settpunkt</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl14">
        <source>S&lt;x&gt;: activate below / release above setpoint + safe</source>
        <translation>S&lt;x&gt;: på under / av over settpunkt + sikker</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJanuary">
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsFebruary">
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsMarch">
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsApril">
        <source>April</source>
        <translation>April</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsMay">
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJune">
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJuly">
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsAugust">
        <source>August</source>
        <translation>August</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsSeptember">
        <source>September</source>
        <translation>September</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsOctober">
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsNovember">
        <source>November</source>
        <translation>November</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsDecember">
        <source>December</source>
        <translation>Desember</translation>
    </message>
    <message id="ModuleDynamicConstant.KHours">
        <source>HOURS</source>
        <translation>TIMER</translation>
    </message>
    <message id="ModuleDynamicConstant.KMinutes">
        <source>MINUTES</source>
        <translation>MINUTTER</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSMUsers">
        <source>Enter the NAME for the user enabled to operate the unit by free calls and shortcut commands.&#xd;- PHONE number recognized for calls and commands received within SMS.&#xd;Star character * can be used as a wildcard within the User Phone Number field.&#xd;Anyone will be recognized as an authorized user when entering the star character only.&#xd;Wildcard can be placed at any position, i.e.: setting +44* all UK phone numbers will be recognised.&#xd;Users belonging to this group are stored within SIM card phonebook.&#xd;Set POLICIES P001 if you want to enable users group on daily basis.&#xd;Enable/disable group 1 using START1/STOP1 commands.</source>
        <translation>Angi NAVN på brukeren som kan styre enheten med gratisanrop og snarveikommandoer.&#xd;- TELEFON-nummer som gjenkjennes for anrop og for kommandoer mottatt på SMS.&#xd;Stjernetegnet * kan brukes som jokertegn i feltet for brukerens telefonnummer.&#xd;Angis bare stjernetegnet, blir alle gjenkjent som autorisert bruker.&#xd;Jokertegnet kan stå hvor som helst, f.eks. gjenkjennes alle norske telefonnumre med +47*.&#xd;Brukere i denne gruppen lagres i telefonboken på SIM-kortet.&#xd;Bruk REGLER P001 hvis brukergruppen bare skal være aktiv til faste tider hver dag.&#xd;Aktiver/deaktiver gruppe 1 med kommandoene START1/STOP1.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionMEUsers">
        <source>Enter the NAME for the user enabled to operate the unit by free calls and shortcut commands.&#xd;- PHONE number recognized for calls and commands received within SMS.&#xd;- EMAIL address recognized for commands received within Subject line.&#xd;- TWITTER identifier recognized for commands received within a tweet.&#xd;- START, optional activation date/time&#xd;- EXPIRY, optional termination date/time (user will be deleted)&#xd;- TICKET, optional allowed number of operations (user is kept in memory)&#xd;An interactive SMS could be issued when this user becomes active, is removed or a ticket is consumed.&#xd;Set POLICIES P002 if you want to enable users group on daily basis.&#xd;Enable/disable group 2 using START2/STOP2 commands. </source>
        <translation>Angi NAVN på brukeren som kan styre enheten med gratisanrop og snarveikommandoer.&#xd;- TELEFON-nummer som gjenkjennes for anrop og for kommandoer mottatt på SMS.&#xd;- E-POST-adresse som gjenkjennes for kommandoer mottatt i emnefeltet.&#xd;- TWITTER-identifikator som gjenkjennes for kommandoer mottatt i en tweet.&#xd;- START, valgfri dato/klokkeslett for aktivering&#xd;- UTLØP, valgfri dato/klokkeslett for avslutning (brukeren slettes)&#xd;- KLIPP, valgfritt antall tillatte operasjoner (brukeren beholdes i minnet)&#xd;En interaktiv SMS kan sendes når brukeren blir aktiv, fjernes eller bruker et klipp.&#xd;Bruk REGLER P002 hvis brukergruppen bare skal være aktiv til faste tider hver dag.&#xd;Aktiver/deaktiver gruppe 2 med kommandoene START2/STOP2. </translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionRecipients">
        <source>Enter the NAME for the recipient that will receive one or more alerts issued when the selected EVENT occurs:&#xd;- CALL, plays a voice message if the recipient answers the call.&#xd;- ALTERNATE CALL, used when the primary call fails.&#xd;- SMS, including the specific TEXT.&#xd;- EXTENDED SMS, including the specific TEXT and device status.&#xd;- EMAIL, including specific TEXT in Subject line and device status in body email.&#xd;- TEXT to be used within alerts.&#xd;Set POLICIES P003 if you want to enable recipients on daily basis.&#xd;Check if you want to include this text within the report issued on NOW request. &#xd;Enable / disable recipient(s) using ALERT NOALERT command.</source>
        <translation>Angi NAVN på mottakeren som skal få ett eller flere varsler når valgt HENDELSE inntreffer:&#xd;- ANROP, spiller av en talemelding hvis mottakeren svarer.&#xd;- ALTERNATIVT ANROP, brukes når det første anropet mislykkes.&#xd;- SMS, med den angitte TEKSTEN.&#xd;- UTVIDET SMS, med den angitte TEKSTEN og enhetens status.&#xd;- E-POST, med angitt TEKST i emnefeltet og enhetens status i selve e-posten.&#xd;- TEKST som brukes i varslene.&#xd;Bruk REGLER P003 hvis mottakerne bare skal være aktive til faste tider hver dag.&#xd;Kryss av hvis teksten skal tas med i rapporten som sendes ved NOW-forespørsel. &#xd;Aktiver/deaktiver mottaker(e) med kommandoene ALERT / NOALERT.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemDevice">
        <source>Enter information related to this device:&#xd;- IDENTIFIER: name sent as prefix to messages e.g. “Site No 20”&#xd;- PHONE number in international format of the installed SIM card&#xd;- EMAIL address shown as the sender within email messages&#xd;- PASSWORD to access device from console and web.&#xd;- CLOCK: can set automatically or manually&#xd;- WEBID to access the Internet account once webservices are enabled.</source>
        <translation>Angi opplysninger om denne enheten:&#xd;- IDENTIFIKATOR: navn som settes foran meldingene, f.eks. «Anlegg nr. 20»&#xd;- TELEFON-nummeret til SIM-kortet i enheten, i internasjonalt format&#xd;- E-POST-adresse som vises som avsender i e-postmeldinger&#xd;- PASSORD for tilgang til enheten fra konsoll og web.&#xd;- KLOKKE: kan stilles automatisk eller manuelt&#xd;- WEBID for tilgang til Internett-kontoen når webtjenestene er aktivert.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemDevice500">
        <source>Enter information related to this device:&#xd;- IDENTIFIER: name sent as prefix to messages e.g. “Site No 20”&#xd;- PHONE number in international format of the installed SIM card&#xd;- Address where to forward received EMAILs from the device&#xd;- PASSWORD to access device from console and web.&#xd;- CLOCK: can set automatically or manually&#xd;- WEBID to access the Internet account once webservices are enabled.</source>
        <translation>Angi opplysninger om denne enheten:&#xd;- IDENTIFIKATOR: navn som settes foran meldingene, f.eks. «Anlegg nr. 20»&#xd;- TELEFON-nummeret til SIM-kortet i enheten, i internasjonalt format&#xd;- Adresse som E-POST mottatt av enheten skal videresendes til&#xd;- PASSORD for tilgang til enheten fra konsoll og web.&#xd;- KLOKKE: kan stilles automatisk eller manuelt&#xd;- WEBID for tilgang til Internett-kontoen når webtjenestene er aktivert.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemAPN">
        <source>Enter the Access Point Name provided by your Network Operator to use Internet.&#xd;Specify USER name and PASSWORD if required.&#xd;Once the APN has been set, this unit will enable WEBSERVICES by creating an account accessible from the web: https://web.corvane.example.&#xd;To access the configuration and control environment you must provide the WEBID assigned to this unit and the device password you defined in device setting Y001.&#xd;Set the preferred behaviour by means of POLICIES P008.</source>
        <translation>Angi tilgangspunktnavnet (APN) fra mobiloperatøren for å bruke Internett.&#xd;Angi BRUKER-navn og PASSORD om nødvendig.&#xd;Når APN er angitt, aktiverer enheten WEBTJENESTER ved å opprette en konto som er tilgjengelig fra nettet: https://web.corvane.example.&#xd;For å få tilgang til konfigurasjons- og styringsmiljøet må du oppgi WEBID-en som er tildelt enheten, og enhetspassordet du har angitt i enhetsinnstillingen Y001.&#xd;Angi ønsket virkemåte i REGLER P008.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemSMTP">
        <source>If you want to send emails from this unit you must set the OUTGOING MAIL SERVER.&#xd;Specify USER name and PASSWORD if required.&#xd;Default port 25 could be changed.&#xd;This device supports standard SMTP (Simple Mail Transfer Protocol), SMTPS using TLS connection not supported.&#xd;The APN (Access Point Name) is required to access the Web.&#xd;When the SMTP server is left unset, this unit will fallback to a default server that can be used for small email volume; we strongly suggest to specify your own SMTP server because we cannot guarantee reliability of this service. </source>
        <translation>Hvis enheten skal sende e-post, må du angi UTGÅENDE E-POSTSERVER.&#xd;Angi BRUKER-navn og PASSORD om nødvendig.&#xd;Standardport 25 kan endres.&#xd;Enheten støtter standard SMTP (Simple Mail Transfer Protocol); SMTPS med TLS-tilkobling støttes ikke.&#xd;APN (Access Point Name) kreves for tilgang til nettet.&#xd;Hvis SMTP-serveren ikke er angitt, bruker enheten en standardserver som egner seg for små e-postmengder; vi anbefaler sterkt å angi din egen SMTP-server, fordi vi ikke kan garantere at denne tjenesten er pålitelig. </translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemPOP3">
        <source>If you want this unit receive commands within the subject field of emails, you must set the INCOMING MAIL SERVER.&#xd;Specify USER name and PASSWORD if required.&#xd;Default port 110 could be changed.&#xd;This device supports standard POP3 (Post Office Protocol 3).&#xd;The APN (Access Point Name) is required to access the Web.&#xd;This unit will verify the mailbox at specified MAILBOX MONITORING INTERVAL.</source>
        <translation>Hvis enheten skal motta kommandoer i emnefeltet i e-post, må du angi INNGÅENDE E-POSTSERVER.&#xd;Angi BRUKER-navn og PASSORD om nødvendig.&#xd;Standardport 110 kan endres.&#xd;Enheten støtter standard POP3 (Post Office Protocol 3).&#xd;APN (Access Point Name) kreves for tilgang til nettet.&#xd;Enheten kontrollerer postkassen med angitt INTERVALL FOR POSTKASSEKONTROLL.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTracing">
        <source>This device can trace all the events by pushing information to a remote log file accessible from the associated account available at https://web.corvane.example.&#xd;Here you can enable or disable this feature.</source>
        <translation>Enheten kan logge alle hendelser ved å sende opplysningene til en ekstern loggfil som er tilgjengelig fra den tilknyttede kontoen på https://web.corvane.example.&#xd;Her kan du aktivere eller deaktivere denne funksjonen.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitter">
        <source>This device can send alerts and receive commands through Twitter.&#xd;A Twitter account associated with this device is required.&#xd;Log in to your Twitter account (or create a new one for this device), then:&#xd;- SETTINGS &gt; Mobile &#xd;- Add a phone &gt; Turn on Twitter text messaging&#xd;Enter the information required:&#xd;- Country/region&#xd;- Phone number (this device)&#xd;- Carrier&#xd;Enter here the following information:&#xd;- USER NAME for your Twitter account&#xd;- Your carrier's SHORTCODE:&#xd;&lt;https://help.twitter.com/en/using-twitter/supported-mobile-carriers&gt;&#xd;&#xd;WARNING&#xd;Every tweet sent by this unit will be charged as a standard SMS.&#xd;Tweets received are charged by your carrier like any other received SMS.&#xd;</source>
        <translation>Enheten kan sende varsler og motta kommandoer via Twitter.&#xd;Det kreves en Twitter-konto knyttet til denne enheten.&#xd;Logg inn på Twitter-kontoen din (eller opprett en ny for denne enheten), og gå deretter til:&#xd;- INNSTILLINGER &gt; Mobil &#xd;- Legg til telefon &gt; Slå på tekstmeldinger fra Twitter&#xd;Fyll inn de nødvendige opplysningene:&#xd;- Land/region&#xd;- Telefonnummer (denne enheten)&#xd;- Operatør&#xd;Fyll inn følgende opplysninger her:&#xd;- BRUKERNAVN for Twitter-kontoen din&#xd;- Operatørens KORTNUMMER:&#xd;&lt;https://help.twitter.com/en/using-twitter/supported-mobile-carriers&gt;&#xd;&#xd;ADVARSEL&#xd;Hver tweet som enheten sender, belastes som en vanlig SMS.&#xd;Mottatte tweets belastes av operatøren som alle andre mottatte SMS-er.&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitterStart">
        <source>Once completed click the START button.</source>
        <translation>Klikk på START-knappen når du er ferdig.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitterStop">
        <source>Click STOP to remove this device from Twitter account.</source>
        <translation>Klikk på STOPP for å fjerne enheten fra Twitter-kontoen.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemIFTTT">
        <source>This device can receive commands and trace events to IFTTT service.&#xd;This device will use the following settings:&#xd;- IFTT PHONE number&#xd;  (international format e.g. +15550123456)&#xd;- IFTT EMAIL address&#xd;Checking ENABLE, this device will send an email tagged #LOG for every local event; the trace is in the body of the email, in the same format used for local and remote tracing.&#xd;&#xd;WARNING&#xd;The APN (Access Point Name) is required to send emails.&#xd;Commands received from IFTTT are charged by your carrier like any other received SMS.</source>
        <translation>Enheten kan motta kommandoer fra og logge hendelser til IFTTT-tjenesten.&#xd;Enheten bruker følgende innstillinger:&#xd;- IFTTT TELEFON-nummer&#xd;  (internasjonalt format, f.eks. +15550123456)&#xd;- IFTTT E-POST-adresse&#xd;Når AKTIVER E-POSTLOGGING er krysset av, sender enheten en e-post merket #LOG for hver lokale hendelse; loggen står i selve e-posten, i samme format som ved lokal logging og fjernlogging.&#xd;&#xd;ADVARSEL&#xd;APN (Access Point Name) kreves for å sende e-post.&#xd;Kommandoer mottatt fra IFTTT belastes av operatøren som alle andre mottatte SMS-er.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemIFTTTv500">
        <source>This device can receive commands and trace events to IFTTT service.&#xd;This device will use the following settings:&#xd;- IFTTT PHONE number&#xd;  (international format e.g. +15550123456)&#xd;- SENDER EMAIL address&#xd;- CC EMAIL address will receive copy of any email sent to IFTTT&#xd;- TAG to be included into the Subject of the email&#xd;&#xd;WARNING&#xd;The APN (Access Point Name) is required to send emails.&#xd;Commands received from IFTTT are charged by your carrier like any other received SMS.</source>
        <translation>Enheten kan motta kommandoer fra og logge hendelser til IFTTT-tjenesten.&#xd;Enheten bruker følgende innstillinger:&#xd;- IFTTT TELEFON-nummer&#xd;  (internasjonalt format, f.eks. +15550123456)&#xd;- AVSENDERS E-POST-adresse&#xd;- CC E-POST-adressen får kopi av alle e-poster som sendes til IFTTT&#xd;- TAGG som skal stå i emnefeltet i e-posten&#xd;&#xd;ADVARSEL&#xd;APN (Access Point Name) kreves for å sende e-post.&#xd;Kommandoer mottatt fra IFTTT belastes av operatøren som alle andre mottatte SMS-er.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsDigitalInputs">
        <source>Disable/enable digital input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Deaktiver/aktiver den digitale inngangen og gi den et beskrivende NAVN.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi AKTIVERINGSTID som kreves for å registrere endringer.&#xd;En valgfri lydtilbakemelding kan spilles av på lokal summer eller høyttaler når inngangen skifter fra lukket til åpen og omvendt.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsPower">
        <source>Available only for devices equipped with the battery.&#xd;Disable/enable power supply monitor and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the external supply is lost and recovered.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Kun tilgjengelig for enheter med batteri.&#xd;Deaktiver/aktiver strømovervåkingen og gi den et beskrivende NAVN.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi AKTIVERINGSTID som kreves for å registrere endringer.&#xd;En valgfri lydtilbakemelding kan spilles av på lokal summer eller høyttaler når den eksterne strømforsyningen faller bort og kommer tilbake.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsAnalogInputs">
        <source>Disable/select analog input channel and assign a meaningful NAME.&#xd;Input can receive 0...10V / 0...20mA signals or NTC sensor.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set the optional ZERO offset (as a percent of input range), the TOP value corresponding to full scale reading and the UNIT to be used for this measurement.&#xd;Set thresholds for the measured value and optional audio feedback to be reproduced on local buzzer or speaker on low/high threshold detection. Thresholds HYSTERESIS can be adjusted for analog signals.&#xd;Celsius / Fahrenheit selection available for NTC operation.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Deaktiver/velg den analoge inngangen og gi den et beskrivende NAVN.&#xd;Inngangen kan ta imot 0...10V / 0...20mA-signaler eller en NTC-føler.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi AKTIVERINGSTID som kreves for å registrere endringer.&#xd;Angi valgfri NULL-forskyvning (i prosent av inngangsområdet), TOPP-verdien som tilsvarer fullt skalautslag, og MÅLEENHET for denne målingen.&#xd;Angi terskler for måleverdien og valgfri lydtilbakemelding som spilles av på lokal summer eller høyttaler når lav/høy terskel nås. Tersklenes HYSTERESE kan justeres for analoge signaler.&#xd;Valg av Celsius / Fahrenheit er tilgjengelig ved bruk av NTC.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsCounterInputs">
        <source>Disable/enable multifunction input as digital input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Deaktiver/aktiver flerfunksjonsinngangen som digital inngang og gi den et beskrivende NAVN.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi AKTIVERINGSTID som kreves for å registrere endringer.&#xd;En valgfri lydtilbakemelding kan spilles av på lokal summer eller høyttaler når inngangen skifter fra lukket til åpen og omvendt.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsTimeCounters">
        <source>Disable/enable multifunction input as time counter input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set ACCUMULATED TIME threshold and optional audio feedback to be reproduced on local buzzer or speaker on threshold detection.&#xd;Specify if a SELF RESET should occur when the threshold is reached or it will be managed by means of ZERO1 (2) command. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the accumulated time threshold is detected.</source>
        <translation>Deaktiver/aktiver flerfunksjonsinngangen som tidstellerinngang og gi den et beskrivende NAVN.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi AKTIVERINGSTID som kreves for å registrere endringer.&#xd;Angi terskel for AKKUMULERT TID og valgfri lydtilbakemelding som spilles av på lokal summer eller høyttaler når terskelen nås.&#xd;Angi om AUTO-NULLSTILLING skal skje når terskelen nås, eller om telleren skal nullstilles med kommandoen ZERO1 (2). &#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når terskelen for akkumulert tid nås.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsPulseCounters">
        <source>Disable/enable multifunction input as pulse counter input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set UNDERFLOW, OVERFLOW, ACCUMULATED COUNTS threshold and optional audio feedback to be reproduced on local buzzer or speaker on threshold detection.&#xd;Specify if a SELF RESET should occur when the threshold is reached or it will be managed by means of ZERO1 (2) command.&#xd;Set the number of pulses to increment the counter by 1, the minimum detectable pulse width (20ms for electronic switches and 100ms for mechanical switches) and the UNIT to be used for this measurement.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the accumulated count threshold is detected.</source>
        <translation>Deaktiver/aktiver flerfunksjonsinngangen som pulstellerinngang og gi den et beskrivende NAVN.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi tersklene for UNDERFLYT, OVERFLYT og AKKUMULERTE TELLINGER og valgfri lydtilbakemelding som spilles av på lokal summer eller høyttaler når en terskel nås.&#xd;Angi om AUTO-NULLSTILLING skal skje når terskelen nås, eller om telleren skal nullstilles med kommandoen ZERO1 (2).&#xd;Angi antall pulser som øker telleren med 1, minste registrerbare pulsbredde (20ms for elektroniske kontakter og 100ms for mekaniske kontakter) og MÅLEENHET for denne målingen.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når terskelen for akkumulerte tellinger nås.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsDigitalOutputs">
        <source>Disable/enable relay output and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Check RETENTIVE if you want this output restored after a power failure.&#xd;Check REMOTE CONTROL if you want to allow output control from remote by means of free calls and commands.&#xd;Optionally assign a LOCAL CONTROL to bind this channel to a local resource, creating dependency.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this output is turned on or off.</source>
        <translation>Deaktiver/aktiver reléutgangen og gi den et beskrivende NAVN.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Kryss av for BEHOLD TILSTAND hvis utgangen skal gjenopprettes etter et strømbrudd.&#xd;Kryss av for FJERNSTYRING hvis utgangen skal kunne styres eksternt med gratisanrop og kommandoer.&#xd;Tilordne eventuelt en LOKAL STYRING for å knytte kanalen til en lokal ressurs og gjøre den avhengig av denne.&#xd;En valgfri lydtilbakemelding kan spilles av på lokal summer eller høyttaler når utgangen skifter tilstand.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når utgangen slås på eller av.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsBattery">
        <source>Available only for devices equipped with the battery.&#xd;Disable/enable battery monitor and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set low/high battery thresholds and optional audio feedback to be reproduced on local buzzer or speaker when battery thresholds are detected.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Kun tilgjengelig for enheter med batteri.&#xd;Deaktiver/aktiver batteriovervåkingen og gi den et beskrivende NAVN.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi AKTIVERINGSTID som kreves for å registrere endringer.&#xd;Angi lav/høy batteriterskel og valgfri lydtilbakemelding som spilles av på lokal summer eller høyttaler når en batteriterskel nås.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsInternalTemperature">
        <source>Disable/enable internal temperature sensor.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set low/high temperature sensor thresholds and optional audio feedback to be reproduced on local buzzer or speaker when temperature thresholds are detected.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Deaktiver/aktiver den interne temperaturføleren.&#xd;Opplysninger om denne kanalen tas bare med i enhetens statusmeldinger når kanalen er aktivert.&#xd;Angi AKTIVERINGSTID som kreves for å registrere endringer.&#xd;Angi lav/høy terskel for temperaturføleren og valgfri lydtilbakemelding som spilles av på lokal summer eller høyttaler når en temperaturterskel nås.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsGeofence">
        <source>Disable/enable position detector based on one or more network information:&#xd;- detect COUNTRY CHANGE&#xd;- detect NETWORK CHANGE&#xd;- detect AREA CHANGE&#xd;- detect CELL CHANGE&#xd;Assign a meaningful NAME and set an optional audio feedback to be reproduced on local buzzer or speaker when a monitored parameter is changing.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when a network parameter is changing.</source>
        <translation>Deaktiver/aktiver posisjonsdetektoren basert på én eller flere nettverksopplysninger:&#xd;- oppdag LANDSBYTTE&#xd;- oppdag NETTVERKSBYTTE&#xd;- oppdag OMRÅDEBYTTE&#xd;- oppdag CELLEBYTTE&#xd;Gi den et beskrivende NAVN og angi valgfri lydtilbakemelding som spilles av på lokal summer eller høyttaler når en overvåket parameter endres.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når en nettverksparameter endres.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionCommands">
        <source>Anyone can control this unit from remote by means of commands, providing the device password.&#xd;Registered users are allowed to control the unit by means of Shortcut commands that doesn't require a password.&#xd;Set a meaningful DESCRIPTION for this command and specify the SHORTCUT WORD that will be recognized as valid command.&#xd;Optionally assign a KEYBOARD COMMAND to be accepted during an active call.&#xd;Select the operation or enter a command sequence (up to 5) to be executed once the command is recognized.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this shortcut command is received.</source>
        <translation>Alle kan styre enheten eksternt med kommandoer ved å oppgi enhetspassordet.&#xd;Registrerte brukere kan styre enheten med snarveikommandoer som ikke krever passord.&#xd;Gi kommandoen en forklarende BESKRIVELSE og angi SNARVEIORDET som skal gjenkjennes som gyldig kommando.&#xd;Tilordne eventuelt en TASTATURKOMMANDO som godtas under en aktiv samtale.&#xd;Velg operasjonen eller angi en kommandosekvens (opptil 5) som skal utføres når kommandoen er gjenkjent.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når denne snarveikommandoen mottas.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers1v500">
        <source>Allow/reject remote commands from registered users belonging to group 1.&#xd;Restrict the operation for users belonging to group 1 to specific weekdays and time period during each day.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Tillat/avvis fjernkommandoer fra registrerte brukere i gruppe 1.&#xd;Begrens bruken for brukere i gruppe 1 til bestemte ukedager og et bestemt tidsrom hver dag.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når en brukergruppe aktiveres eller deaktiveres.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers1">
        <source>Allow/reject remote commands from registered users belonging to group 1.&#xd;Restrict the operation for users belonging to group 1 to specific weekdays and time period during each day.&#xd;Set the INTERACTIVE SMS to reply denied users.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Tillat/avvis fjernkommandoer fra registrerte brukere i gruppe 1.&#xd;Begrens bruken for brukere i gruppe 1 til bestemte ukedager og et bestemt tidsrom hver dag.&#xd;Angi INTERAKTIV SMS som skal sendes som svar til avviste brukere.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når en brukergruppe aktiveres eller deaktiveres.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers2v500">
        <source>Allow/reject remote commands from registered users belonging to group 2.&#xd;Restrict the operation for users belonging to group 2 to specific weekdays and time period during each day.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Tillat/avvis fjernkommandoer fra registrerte brukere i gruppe 2.&#xd;Begrens bruken for brukere i gruppe 2 til bestemte ukedager og et bestemt tidsrom hver dag.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når en brukergruppe aktiveres eller deaktiveres.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers2">
        <source>Allow/reject remote commands from registered users belonging to group 2.&#xd;Restrict the operation for users belonging to group 2 to specific weekdays and time period during each day.&#xd;Set the INTERACTIVE SMS to reply denied users.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Tillat/avvis fjernkommandoer fra registrerte brukere i gruppe 2.&#xd;Begrens bruken for brukere i gruppe 2 til bestemte ukedager og et bestemt tidsrom hver dag.&#xd;Angi INTERAKTIV SMS som skal sendes som svar til avviste brukere.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når en brukergruppe aktiveres eller deaktiveres.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyRecipients">
        <source>Enable or disable alerts to recipients.&#xd;Restrict the alert service to Recipients to specific weekdays and time period during each day. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing when alerts are enabled or disabled.</source>
        <translation>Aktiver eller deaktiver varsler til mottakere.&#xd;Begrens varslingen til mottakere til bestemte ukedager og et bestemt tidsrom hver dag. &#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når varsler aktiveres eller deaktiveres.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyCallsIn">
        <source>Set the BEHAVIOUR ON INCOMING CALLS from registered users belonging to group 1 and 2:&#xd;- NONE, all incoming calls will be rejected.&#xd;- PULSE, activates the output on for the specified ACTIVATION TIME. &#xd;- TOGGLE, inverts output status. Answers the call after TIME TO ANSWER.&#xd;- REVERSE, pulse output1, pause, pulse output 2 specifying all TIMES. &#xd;- ANSWER, answers the call after the specified TIME TO ANSWER. DTMF commands accepted.&#xd;Specify if a FEEDBACK must be sent to user once the call has been recognized, it could be a call, a call on activation only or a status sms.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for valid incoming call.</source>
        <translation>Angi HANDLING VED INNGÅENDE ANROP fra registrerte brukere i gruppe 1 og 2:&#xd;- INGEN, alle inngående anrop avvises.&#xd;- PULS, slår på utgangen i angitt AKTIVERINGSTID. &#xd;- VEKSLE, inverterer utgangens tilstand. Besvarer anropet etter TID FØR SVAR.&#xd;- REVERSERING, puls på utgang 1, pause, puls på utgang 2, med alle TIDER angitt. &#xd;- SVAR, besvarer anropet etter angitt TID FØR SVAR. DTMF-kommandoer godtas.&#xd;Angi om en TILBAKEMELDING skal sendes til brukeren når anropet er gjenkjent; det kan være et anrop, et anrop kun ved aktivering eller en status-SMS.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging for gyldige inngående anrop.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyCallsOut">
        <source>Set the behaviour for alert calls originated by this device:&#xd;- Make all the calls&#xd;- Stop calling when a recipient answers and press any key&#xd;Specify the duration for each call and the time interval between calls. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing for originated calls.</source>
        <translation>Angi virkemåten for varselanrop som enheten foretar:&#xd;- Utfør alle anropene&#xd;- Stopp oppringingen når en mottaker svarer og trykker på en tast&#xd;Angi varigheten av hvert anrop og tidsintervallet mellom anropene. &#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging for utgående anrop.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicySmsIn">
        <source>Specify if a feedback must be sent to user once a valid incoming SMS has been recognized: it could be a call, a call on activation only or a status sms.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for valid SMS received.</source>
        <translation>Angi om en tilbakemelding skal sendes til brukeren når en gyldig inngående SMS er gjenkjent: det kan være et anrop, et anrop kun ved aktivering eller en status-SMS.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging for gyldige mottatte SMS-er.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicySmsOut">
        <source>Set the behaviour for the alert SMS originated by this device:&#xd;- Send all messages&#xd;- Stop when receiving an acknowledge SMS including the text &quot;ACK&quot;&#xd;Specify the TIME INTERVAL BETWEEN MESSAGES.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for originated SMS.</source>
        <translation>Angi virkemåten for varsel-SMS-er som enheten sender:&#xd;- Send alle meldinger&#xd;- Stopp når en kvitterings-SMS med teksten &quot;ACK&quot; mottas&#xd;Angi TIDSINTERVALL MELLOM MELDINGER.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging for utgående SMS-er.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyWeb">
        <source>Set the way you want this device will manage the connection to Web. This largely depends on your tariff plan. This unit will update the Web account:&#xd;- At any incoming call (recognized or not recognized)&#xd;- At any local event&#xd;- At specified INTERVALS&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the unit connects to Web account.</source>
        <translation>Angi hvordan enheten skal håndtere tilkoblingen til nettet. Dette avhenger i stor grad av abonnementet ditt. Enheten oppdaterer webkontoen:&#xd;- Ved hvert inngående anrop (gjenkjent eller ikke gjenkjent)&#xd;- Ved hver lokale hendelse&#xd;- Med angitte INTERVALLER&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når enheten kobler seg til webkontoen.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyWebV500">
        <source>Set the way you want this device will manage the connection to Web. This largely depends on your tariff plan. This unit will update the Web account:&#xd;- MIN TIME BETWEEN CONNECTIONS&#xd;   choose NO to ignore local events&#xd;&#xd;- MAX TIME BETWEEN CONNECTIONS&#xd;   choose NO for no connection time&#xd;&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the unit connects to Web account.&#xd;&#xd;See the TCPPUSH command to enable / disable a permanent connection.</source>
        <translation>Angi hvordan enheten skal håndtere tilkoblingen til nettet. Dette avhenger i stor grad av abonnementet ditt. Enheten oppdaterer webkontoen:&#xd;- MIN. TID MELLOM TILKOBLINGER&#xd;   velg NO for å ignorere lokale hendelser&#xd;&#xd;- MAKS. TID MELLOM TILKOBLINGER&#xd;   velg NO for ingen fast tilkoblingstid&#xd;&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når enheten kobler seg til webkontoen.&#xd;&#xd;Se kommandoen TCPPUSH for å aktivere / deaktivere en permanent tilkobling.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyTamsel">
        <source>Create an operation to be executed on selected TRIGGER EVENT, assigning a meaningful NAME.&#xd;Select the operation or enter a COMMANDS sequence (up to 5 commands) to be executed.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this activity is executed.</source>
        <translation>Opprett en operasjon som skal utføres ved valgt UTLØSENDE HENDELSE, og gi den et beskrivende NAVN.&#xd;Velg operasjonen eller angi en sekvens av KOMMANDOER (opptil 5 kommandoer) som skal utføres.&#xd;Angi TEKST som brukes i intern logg og ved lokal logging og fjernlogging når denne aktiviteten utføres.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionInteractiveSms">
        <source>Here you can set the text of SMS that could be sent to Users:&#xd;- when the user is enabled (START date/time).&#xd;- when the user is disabled (EXPIRY date/time).&#xd;- when the user consumes a ticket&#xd;  (remaining tickets included at the end of SMS).&#xd;- when the command is denied by POLICIES P001 / P002.</source>
        <translation>Her kan du angi teksten i SMS-er som kan sendes til brukere:&#xd;- når brukeren aktiveres (dato/klokkeslett for START).&#xd;- når brukeren deaktiveres (dato/klokkeslett for UTLØP).&#xd;- når brukeren bruker et klipp&#xd;  (gjenværende klipp tas med på slutten av SMS-en).&#xd;- når kommandoen avvises av REGLER P001 / P002.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionForwarding">
        <source>Specify the PHONE NUMBER to forward all correspondence incoming SMS that matches at least one of the following conditions:&#xd;- SENDER PHONE NUMBER&#xd;- Up to 5 KEYWORDs found within the message&#xd;You can specify if all keywords must be present or one at least.</source>
        <translation>Angi TELEFONNUMMERET som alle inngående SMS-er skal videresendes til når de oppfyller minst én av følgende betingelser:&#xd;- AVSENDERS TELEFONNUMMER&#xd;- Opptil 5 NØKKELORD finnes i meldingen&#xd;Du kan angi om alle nøkkelordene må finnes, eller minst ett.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSchedule">
        <source>Create an operation to be executed at due date and time, assigning a meaningful DESCRIPTION.&#xd;Select DATE AND TIME to enter:&#xd;- AT specific hour:minute&#xd;- SUNRISE (will be updated automatically every Sunday) +/- OFFSET&#xd;- SUNSET (will be updated automatically every Sunday) +/- OFFSET&#xd;This activity will be deployed only if the specified CONDITION is satisfied.&#xd;Set if this activity must be executed (FREQUENCY) ONCE or DAILY, WEEKLY, MONTHLY, YEARLY.&#xd;Selecting ONCE, the activity will be deleted once executed.&#xd;Select the operation or enter a command sequence (up to 5) to be executed.</source>
        <translation>Opprett en operasjon som skal utføres på en bestemt dato og et bestemt klokkeslett, og gi den en forklarende BESKRIVELSE.&#xd;Velg DATO OG KLOKKESLETT:&#xd;- KL. time:minutt&#xd;- SOLOPPGANG (oppdateres automatisk hver søndag) +/- FORSKYVNING&#xd;- SOLNEDGANG (oppdateres automatisk hver søndag) +/- FORSKYVNING&#xd;Aktiviteten utføres bare hvis den angitte BETINGELSEN er oppfylt.&#xd;Angi om aktiviteten skal utføres (FREKVENS) ÉN GANG eller DAGLIG, UKENTLIG, MÅNEDLIG, ÅRLIG.&#xd;Med ÉN GANG slettes aktiviteten når den er utført.&#xd;Velg operasjonen eller angi en kommandosekvens (opptil 5) som skal utføres.</translation>
    </message>
</context>
</TS>
