<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name></name>
    <message id="ModuleDynamicConstant.KTooltipMainFile">
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainLocal">
        <source>Local</source>
        <translation>Lokalnie</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainRemote">
        <source>Remote</source>
        <translation>Zdalnie</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainTerminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainHelp">
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToLocal">
        <source>Send to Local Device</source>
        <translation>Wyślij do urządzenia lokalnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToRemote">
        <source>Send to Remote Device</source>
        <translation>Wyślij do urządzenia zdalnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToFileRemoteConfig">
        <source>Save REMOTE Configuration on FILE</source>
        <translation>Zapisz konfigurację ZDALNĄ do PLIKU</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainSendToFileLocalConfig">
        <source>Save DEVICE Configuration on FILE</source>
        <translation>Zapisz konfigurację URZĄDZENIA do PLIKU</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitFile">
        <source>Exit from 'File' Mode</source>
        <translation>Wyjdź z trybu 'Plik'</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitLocal">
        <source>Exit from Local Mode</source>
        <translation>Wyjdź z trybu lokalnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMainExitRemote">
        <source>Exit from 'Remote' Mode</source>
        <translation>Wyjdź z trybu 'Zdalnie'</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSMUsers">
        <source>GROUP 1 USERS</source>
        <translation>UŻYTKOWNICY GRUPY 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipMEUsers">
        <source>GROUP 2 USERS</source>
        <translation>UŻYTKOWNICY GRUPY 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipRecipients">
        <source>RECIPIENTS</source>
        <translation>ODBIORCY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSystem">
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipChannels">
        <source>INPUTS/OUTPUTS</source>
        <translation>WEJŚCIA/WYJŚCIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipCommands">
        <source>COMMAND SHORTCUTS</source>
        <translation>SKRÓTY POLECEŃ</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipPolicy">
        <source>POLICY</source>
        <translation>ZASADY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipInteractiveSMS">
        <source>INTERACTIVE SMS</source>
        <translation>SMS INTERAKTYWNE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipForwarding">
        <source>FORWARDING</source>
        <translation>PRZEKAZYWANIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipSchedule">
        <source>SCHEDULED</source>
        <translation>HARMONOGRAM</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsDelete">
        <source>Delete the Entire Group</source>
        <translation>Usuń całą grupę</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsDefault">
        <source>Restore the entire group to the factory</source>
        <translation>Przywróć ustawienia fabryczne całej grupy</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsQR">
        <source>Generate QRCode / SMS</source>
        <translation>Generuj kod QR / SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipGroupsSearch">
        <source>Search Name...</source>
        <translation>Szukaj nazwy...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipClickToReload">
        <source>Shift + Click to update the group</source>
        <translation>Shift + kliknięcie odświeża grupę</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipConfirm">
        <source>Confirm</source>
        <translation>Zatwierdź</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipCancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsBase">
        <source>BASIC</source>
        <translation>PODSTAWOWY</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsBaseHelpTag">
        <source>Corvane in basic mode</source>
        <translation>Corvane w trybie podstawowym</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsAdvanced">
        <source>ADVANCED</source>
        <translation>ZAAWANSOWANY</translation>
    </message>
    <message id="ModuleDynamicConstant.KToolTipStartAsAdvancedHelpTag">
        <source>Corvane in advanced mode</source>
        <translation>Corvane w trybie zaawansowanym</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipOpenFile">
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipNewFile">
        <source>New File</source>
        <translation>Nowy plik</translation>
    </message>
    <message id="ModuleDynamicConstant.KNewFileNoName">
        <source>NoName</source>
        <translation>BezNazwy</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipComPort">
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message id="ModuleDynamicConstant.KComPortNone">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipKOpen">
        <source>Device Password</source>
        <translation>Hasło urządzenia</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipWebID">
        <source>WEB ID</source>
        <translation>WEB ID</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipPhoneNumber">
        <source>Phone Number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogPromptSave">
        <source>Do you want to save changes to this document?</source>
        <translation>Czy zapisać zmiany w tym dokumencie?</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogSave">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogDontSave">
        <source>Don't Save</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message id="ModuleDynamicConstant.KDialogCancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuCut">
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuCopy">
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="ModuleDynamicConstant.KPopupMenuPaste">
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message id="ModuleDynamicConstant.KAreYouSure">
        <source>Are You Sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message id="ModuleDynamicConstant.KTakeSameTime">
        <source>This may take some time.</source>
        <translation>To może potrwać dłuższą chwilę.</translation>
    </message>
    <message id="ModuleDynamicConstant.KLeaveWithoutSaving">
        <source>Do you want to leave without saving?</source>
        <translation>Czy wyjść bez zapisywania zmian?</translation>
    </message>
    <message id="ModuleDynamicConstant.KSaveConfRemote">
        <source>Do you want to save the remote configuration?</source>
        <translation>Czy zapisać konfigurację zdalną?</translation>
    </message>
    <message id="ModuleDynamicConstant.KNoWebConnection">
        <source>Connection is not available. Quit anyway?</source>
        <translation>Połączenie jest niedostępne. Czy mimo to wyjść?</translation>
    </message>
    <message id="ModuleDynamicConstant.KUsersCompress">
        <source>Do you want to reorder eliminating empty positions?</source>
        <translation>Czy uporządkować listę, usuwając puste pozycje?</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorComPort">
        <source>ERROR!</source>
        <translation>BŁĄD!</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorComTimeout">
        <source>TIMEOUT</source>
        <translation>PRZEKROCZONY CZAS OCZEKIWANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorCantOpenComPort">
        <source>We can't open the port</source>
        <translation>Nie można otworzyć portu</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceUnknown">
        <source>Device Unknown</source>
        <translation>Nieznane urządzenie</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorIncompatibleDevice">
        <source>Incompatible Device</source>
        <translation>Niezgodne urządzenie</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorInvalidData">
        <source>Invalid Data</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoSIMCapability">
        <source>SIM Capability:</source>
        <translation>Pojemność karty SIM:</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorWrongPIN">
        <source>Wrong password!&#xd;WARNING:&#xd;After 20 consecutive attempts using a wrong password the console will be permanently blocked.</source>
        <translation>Błędne hasło!&#xd;UWAGA:&#xd;Po 20 kolejnych próbach z błędnym hasłem konsola zostanie trwale zablokowana.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorPermanentlyLocked">
        <source>A wrong password has been entered 20 times to protect sensitive data the console interface is permanently locked</source>
        <translation>Błędne hasło wprowadzono 20 razy. W celu ochrony danych poufnych interfejs konsoli został trwale zablokowany.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDeviceIsOff">
        <source>The device is waiting for shutdown. Remove the power supply to complete the operation.</source>
        <translation>Urządzenie oczekuje na wyłączenie. Odłącz zasilanie, aby zakończyć operację.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceGE500Needed">
        <source>These data can be sent only to devices with software version equal to or greater than 05.00!&#xd;We recommend that you update your device!</source>
        <translation>Te dane można wysłać tylko do urządzeń z oprogramowaniem w wersji 05.00 lub nowszej!&#xd;Zalecamy aktualizację oprogramowania urządzenia!</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorDeviceLE500Needed">
        <source>These data can be sent only to devices with software version less than 5.00!</source>
        <translation>Te dane można wysłać tylko do urządzeń z oprogramowaniem w wersji starszej niż 5.00!</translation>
    </message>
    <message id="ModuleDynamicConstant.KSimCapacityWarning">
        <source>Will be copied to the SIM Only the first %capacity% positions.&#xd;Continue?</source>
        <translation>Na kartę SIM zostaną skopiowane tylko pozycje od 1 do %capacity%.&#xd;Kontynuować?</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSwitchOFF">
        <source>Would you TURN OFF the unit?&#xd;WARNING: This unit will be inoperative until the power supply is removed then restored!</source>
        <translation>Czy WYŁĄCZYĆ urządzenie?&#xd;UWAGA: urządzenie nie będzie działać, dopóki zasilanie nie zostanie odłączone i ponownie podłączone!</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSwitchOffFail">
        <source>Turning off the device fails</source>
        <translation>Wyłączenie urządzenia nie powiodło się</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoTCPUSH">
        <source>Do you want to enable permanent data connection ?&#xd;&#xd;When permanent link is active the remote unit will try to keep the link to server, allowing real time operation.&#xd;The unit will send a couple of bytes periodically in order to keep the connection permanently open.&#xd;Data traffic for such real time operation is less than 4k/day .&#xd;Of course any command, alert or configuration exchanged with remote unit will produce additional data traffic.</source>
        <translation>Czy włączyć stałe połączenie transmisji danych?&#xd;&#xd;Gdy stałe połączenie jest aktywne, urządzenie zdalne stara się utrzymywać połączenie z serwerem, co umożliwia pracę w czasie rzeczywistym.&#xd;Urządzenie okresowo wysyła kilka bajtów, aby połączenie pozostawało stale otwarte.&#xd;Transmisja danych w takim trybie pracy w czasie rzeczywistym wynosi mniej niż 4 kB/dzień.&#xd;Oczywiście każde polecenie, powiadomienie lub konfiguracja wymieniane z urządzeniem zdalnym generują dodatkową transmisję danych.</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSendTCPUSH1Fail">
        <source>The activation of the permanent connection via the command at#tcpush=1 is NOT successful! &#xd;Do you want to retry?</source>
        <translation>Włączenie stałego połączenia poleceniem at#tcpush=1 NIE powiodło się!&#xd;Czy ponowić próbę?</translation>
    </message>
    <message id="ModuleDynamicConstant.KVarnoSendTCPUSH0Fail">
        <source>The deactivation of the permanent connection via the command at # tcpush=0 is NOT successful! &#xd;Do you want to retry?</source>
        <translation>Wyłączenie stałego połączenia poleceniem at#tcpush=0 NIE powiodło się!&#xd;Czy ponowić próbę?</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorRemote">
        <source>Remote Error</source>
        <translation>Błąd połączenia zdalnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQueueBusy">
        <source>Too many commands are waiting to be fetched by remote device</source>
        <translation>Zbyt wiele poleceń oczekuje na pobranie przez urządzenie zdalne</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBadPassword">
        <source>Wrong password</source>
        <translation>Błędne hasło</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorMISSINGPARA">
        <source>Missing the phone number of the device</source>
        <translation>Brak numeru telefonu urządzenia</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorGeneric">
        <source>Generic Error</source>
        <translation>Błąd ogólny</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError102">
        <source>Lost Connection</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError103">
        <source>Name Resolution Error</source>
        <translation>Błąd rozpoznawania nazwy</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError400">
        <source>BAD REQUEST</source>
        <translation>NIEPRAWIDŁOWE ŻĄDANIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError403">
        <source>FORBIDDEN</source>
        <translation>DOSTĘP ZABRONIONY</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError404">
        <source>Unknown device / Wrong password / Account locked</source>
        <translation>Nieznane urządzenie / błędne hasło / konto zablokowane</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError500">
        <source>INTERNAL SERVER ERROR</source>
        <translation>WEWNĘTRZNY BŁĄD SERWERA</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebError503">
        <source>SERVICE UNAVAILABLE</source>
        <translation>USŁUGA NIEDOSTĘPNA</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorFAIL">
        <source>Operation Failed (however API key, signature etc were okay)</source>
        <translation>Operacja nie powiodła się (klucz API, podpis itp. były jednak poprawne)</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOKEY">
        <source>Missing Key</source>
        <translation>Brak klucza</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOSIG">
        <source>Missing Signature</source>
        <translation>Brak podpisu</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorNOOP">
        <source>Missing Operation</source>
        <translation>Brak operacji</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBADSIG">
        <source>Bad Signature</source>
        <translation>Błędny podpis</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorINVALIDKEY">
        <source>Invalid API Key</source>
        <translation>Nieprawidłowy klucz API</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorINSUFFICIENTCREDITS">
        <source>Insufficient Credits</source>
        <translation>Niewystarczająca liczba kredytów</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBADDEST">
        <source>Destination is invalid&#xd;</source>
        <translation>Nieprawidłowy adres docelowy&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotSaved">
        <source>The configuration could not be saved. The file is unchanged and your changes are kept.</source>
        <translation>Nie można zapisać konfiguracji. Plik pozostał bez zmian, a wprowadzone zmiany są zachowane.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotOpened">
        <source>The configuration file could not be read.</source>
        <translation>Nie można odczytać pliku konfiguracji.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileNotRegular">
        <source>It is not a regular file (a folder, a pipe or a device).</source>
        <translation>To nie jest zwykły plik (to folder, potok lub urządzenie).</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileTooLarge">
        <source>It is larger than 16 MiB.</source>
        <translation>Jest większy niż 16 MiB.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorFileUnknownType">
        <source>The file's extension names no device model. Configuration files end in %extensions%.</source>
        <translation>Rozszerzenie pliku nie wskazuje żadnego modelu urządzenia. Pliki konfiguracji mają rozszerzenie %extensions%.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorProgramFileNotRead">
        <source>A file of the program could not be read; the program goes on without it.</source>
        <translation>Nie można odczytać pliku programu; program działa dalej bez niego.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorPreferencesNotSaved">
        <source>The program's settings are not saved in this file.</source>
        <translation>Ustawienia programu nie są zapisywane w tym pliku.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQRPageNotWritten">
        <source>The QR code page could not be written.</source>
        <translation>Nie można zapisać strony z kodem QR.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorQRPageNotShown">
        <source>The QR code page could not be shown: no program here opens HTML pages. Open this file with a web browser:</source>
        <translation>Nie można wyświetlić strony z kodem QR: żaden program nie otwiera tu stron HTML. Otwórz ten plik w przeglądarce internetowej:</translation>
    </message>
    <message id="ModuleDynamicConstant.KPromptFileReadAsLatin1">
        <source>Not UTF-8: read as ISO-8859-1</source>
        <translation>Nie UTF-8: odczytano jako ISO-8859-1</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorUnsendableCharacter">
        <source>These characters cannot be sent to the device: %1</source>
        <translation>Tych znaków nie można wysłać do urządzenia: %1</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorNoFreeRow">
        <source>No free position left in this group</source>
        <translation>Brak wolnych pozycji w tej grupie</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoDeviceStillAnswering">
        <source>The device is still answering: close the program when it has finished.</source>
        <translation>Urządzenie wciąż odpowiada: zamknij program, gdy skończy.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoDeviceStillAnsweringTryLater">
        <source>The device is still answering: try again when it has finished.</source>
        <translation>Urządzenie wciąż odpowiada: spróbuj ponownie, gdy skończy.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoSimPagesLeftOut">
        <source>The SIM was not unlocked: the SM users, ME users and Recipients pages were left out.</source>
        <translation>Karta SIM nie została odblokowana: strony Użytkownicy SM, Użytkownicy ME i Odbiorcy zostały pominięte.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoPageNotConfirmed">
        <source>The device did not confirm that the page was erased: its records are marked as not confirmed.</source>
        <translation>Urządzenie nie potwierdziło usunięcia strony: jej rekordy oznaczono jako niepotwierdzone.</translation>
    </message>
    <message id="ModuleDynamicConstant.KInfoRecordNotOnModel">
        <source>This record is not part of the open model: nothing was written.</source>
        <translation>Ten rekord nie należy do otwartego modelu: nic nie zapisano.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorHelpFileNotFounf">
        <source>Help File not Found.</source>
        <translation>Nie znaleziono pliku pomocy.</translation>
    </message>
    <message id="ModuleDynamicConstant.KErrorLibKit">
        <source>Requires an HTML engine</source>
        <translation>Wymagany jest silnik HTML</translation>
    </message>
    <message id="ModuleDynamicConstant.KActivityError">
        <source>Complete with the required parameters</source>
        <translation>Uzupełnij wymagane parametry</translation>
    </message>
    <message id="ModuleDynamicConstant.KLanguage">
        <source>EN</source>
        <translation>PL</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultSystemDevice">
        <source>DEVICE</source>
        <translation>URZADZENIE</translation>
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
        <translation>REJESTR ZDALNY</translation>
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
        <translation>WEJSCIE CYFROWE I1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI2">
        <source>DIGITAL INPUT I2</source>
        <translation>WEJSCIE CYFROWE I2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI3">
        <source>DIGITAL INPUT I3</source>
        <translation>WEJSCIE CYFROWE I3</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI4">
        <source>DIGITAL INPUT I4</source>
        <translation>WEJSCIE CYFROWE I4</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI5">
        <source>DIGITAL INPUT I5</source>
        <translation>WEJSCIE CYFROWE I5</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI6">
        <source>DIGITAL INPUT I6</source>
        <translation>WEJSCIE CYFROWE I6</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI7">
        <source>DIGITAL INPUT I7</source>
        <translation>WEJSCIE CYFROWE I7</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelI8">
        <source>DIGITAL INPUT I8</source>
        <translation>WEJSCIE CYFROWE I8</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelMain">
        <source>POWER SUPPLY MONITOR</source>
        <translation>KONTROLA ZASILANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelBatt">
        <source>BATTERY</source>
        <translation>AKUMULATOR</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelA1">
        <source>ANALOG INPUT A1</source>
        <translation>WEJSCIE ANALOGOWE A1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelA2">
        <source>ANALOG INPUT A2</source>
        <translation>WEJSCIE ANALOGOWE A2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelTemp">
        <source>INTERNAL TEMPERATURE</source>
        <translation>TEMPERATURA WEWN.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelC1">
        <source>DIGITAL INPUT C1</source>
        <translation>WEJSCIE CYFROWE C1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelC2">
        <source>DIGITAL INPUT C2</source>
        <translation>WEJSCIE CYFROWE C2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelT1">
        <source>TIME COUNTER T1</source>
        <translation>LICZNIK CZASU T1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelT2">
        <source>TIME COUNTER T2</source>
        <translation>LICZNIK CZASU T2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelP1">
        <source>PULSE COUNTER P1</source>
        <translation>LICZNIK IMPULSOW P1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelP2">
        <source>PULSE COUNTER P2</source>
        <translation>LICZNIK IMPULSOW P2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelGeofence">
        <source>GEOFENCE</source>
        <translation>GEOFENCING</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO1">
        <source>RELAY OUTPUT O1</source>
        <translation>PRZEKAZNIK O1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO2">
        <source>RELAY OUTPUT O2</source>
        <translation>PRZEKAZNIK O2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO3">
        <source>RELAY OUTPUT O3</source>
        <translation>PRZEKAZNIK O3</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultChannelO4">
        <source>RELAY OUTPUT O4</source>
        <translation>PRZEKAZNIK O4</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsStatus">
        <source>STATUS REQUEST</source>
        <translation>ZAPYTANIE O STAN</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1On">
        <source>OUT 1 ON REQUEST</source>
        <translation>ZALACZ WYJSCIE 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2On">
        <source>OUT 2 ON REQUEST</source>
        <translation>ZALACZ WYJSCIE 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1Off">
        <source>OUT 1 OFF REQUEST</source>
        <translation>WYLACZ WYJSCIE 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2Off">
        <source>OUT 2 OFF REQUEST</source>
        <translation>WYLACZ WYJSCIE 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut1Pulse">
        <source>OUT 1 PULSE REQUEST</source>
        <translation>IMPULS NA WYJSCIU 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultCommandsOut2Pulse">
        <source>OUT 2 PULSE REQUEST</source>
        <translation>IMPULS NA WYJSCIU 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyUsers1">
        <source>USERS 1</source>
        <translation>UZYTKOWNICY 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyUsers2">
        <source>USERS 2</source>
        <translation>UZYTKOWNICY 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyRecipients">
        <source>RECIPIENTS</source>
        <translation>ODBIORCY</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyIncomingCalls">
        <source>INCOMING CALLS</source>
        <translation>POLACZENIA PRZYCH.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyOriginatedCalls">
        <source>ORIGINATED CALLS</source>
        <translation>POLACZENIA WYCHOD.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyIncomingSms">
        <source>INCOMING SMS</source>
        <translation>SMS PRZYCHODZACE</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyOriginatedSms">
        <source>ORIGINATED SMS</source>
        <translation>SMS WYCHODZACE</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyWebServices">
        <source>WEB SERVICES</source>
        <translation>USLUGI WEB</translation>
    </message>
    <message id="ModuleDynamicConstant.KDefaultPolicyTamsel">
        <source>TAMSEL</source>
        <translation>TAMSEL</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent00">
        <source>Power Supply Failure</source>
        <translation>Zanik zasilania</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent01">
        <source>Input 1 Closing</source>
        <translation>Zwarcie wejścia 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent02">
        <source>Input 2 Closing</source>
        <translation>Zwarcie wejścia 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent03">
        <source>Input 3 Closing</source>
        <translation>Zwarcie wejścia 3</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent04">
        <source>Input 4 Closing</source>
        <translation>Zwarcie wejścia 4</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent05">
        <source>Input 5 Closing</source>
        <translation>Zwarcie wejścia 5</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent06">
        <source>Input 6 Closing</source>
        <translation>Zwarcie wejścia 6</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent07">
        <source>Input 7 Closing</source>
        <translation>Zwarcie wejścia 7</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent08">
        <source>Input 8 Closing</source>
        <translation>Zwarcie wejścia 8</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent10">
        <source>Power Supply Restore</source>
        <translation>Powrót zasilania</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent11">
        <source>Input 1 Opening</source>
        <translation>Rozwarcie wejścia 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent12">
        <source>Input 2 Opening</source>
        <translation>Rozwarcie wejścia 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent13">
        <source>Input 3 Opening</source>
        <translation>Rozwarcie wejścia 3</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent14">
        <source>Input 4 Opening</source>
        <translation>Rozwarcie wejścia 4</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent15">
        <source>Input 5 Opening</source>
        <translation>Rozwarcie wejścia 5</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent16">
        <source>Input 6 Opening</source>
        <translation>Rozwarcie wejścia 6</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent17">
        <source>Input 7 Opening</source>
        <translation>Rozwarcie wejścia 7</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent18">
        <source>Input 8 Opening</source>
        <translation>Rozwarcie wejścia 8</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent21">
        <source>Counter Input 1 Closing</source>
        <translation>Zwarcie wejścia licznikowego 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent22">
        <source>Counter Input 2 Closing</source>
        <translation>Zwarcie wejścia licznikowego 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent23">
        <source>Falling Below Pulse Counter 1 Ratio</source>
        <translation>Spadek częst. licznika impulsów 1 poniżej progu</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent24">
        <source>Falling Below Pulse Counter 2 Ratio</source>
        <translation>Spadek częst. licznika impulsów 2 poniżej progu</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent31">
        <source>Counter Input 1 Opening</source>
        <translation>Rozwarcie wejścia licznikowego 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent32">
        <source>Counter Input 2 Opening</source>
        <translation>Rozwarcie wejścia licznikowego 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent33">
        <source>Rising Above Pulse Counter 1 Ratio</source>
        <translation>Wzrost częst. licznika impulsów 1 powyżej progu</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent34">
        <source>Rising Above Pulse Counter 2 Ratio</source>
        <translation>Wzrost częst. licznika impulsów 2 powyżej progu</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent35">
        <source>Rising (Above) Time Counter 1</source>
        <translation>Przekroczenie progu licznika czasu 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent36">
        <source>Rising (Above) Time Counter 2</source>
        <translation>Przekroczenie progu licznika czasu 2</translation>
    </message>
    <message id="ModuleDynamicConstant.Kevent37">
        <source>Rising (Above) Pulse Counter 1</source>
        <translation>Przekroczenie progu licznika impulsów 1</translation>
    </message>
    <message id="ModuleDynamicConstant.Kevent38">
        <source>Rising (Above) Pulse Counter 2</source>
        <translation>Przekroczenie progu licznika impulsów 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent40">
        <source>Falling Below Low Battery</source>
        <translation>Spadek poniżej dolnego progu akumulatora</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent41">
        <source>Falling Below ADC1 Threshold</source>
        <translation>Spadek poniżej progu ADC1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent42">
        <source>Falling Below ADC2 Threshold</source>
        <translation>Spadek poniżej progu ADC2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent43">
        <source>Falling Below Low Internal Temperature</source>
        <translation>Spadek poniżej dolnego progu temp. wewnętrznej</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent50">
        <source>Rising Above High Battery</source>
        <translation>Wzrost powyżej górnego progu akumulatora</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent51">
        <source>Rising Above ADC1 Threshold</source>
        <translation>Wzrost powyżej progu ADC1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent52">
        <source>Rising Above ADC2 Threshold</source>
        <translation>Wzrost powyżej progu ADC2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent53">
        <source>Rising Above High Internal Temperature</source>
        <translation>Wzrost powyżej górnego progu temp. wewnętrznej</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent70">
        <source>MCC changed</source>
        <translation>Zmiana MCC</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent71">
        <source>MNC changed</source>
        <translation>Zmiana MNC</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent72">
        <source>LAC changed</source>
        <translation>Zmiana LAC</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent73">
        <source>CI changed</source>
        <translation>Zmiana CI</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent75">
        <source>Start-up Conditional</source>
        <translation>Uruchomienie warunkowe</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent80">
        <source>Output 1 Set</source>
        <translation>Załączenie wyjścia 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent81">
        <source>Output 2 Set</source>
        <translation>Załączenie wyjścia 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent82">
        <source>Output 1 Reset</source>
        <translation>Wyłączenie wyjścia 1</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent83">
        <source>Output 2 Reset</source>
        <translation>Wyłączenie wyjścia 2</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent84">
        <source>Output 3 Set</source>
        <translation>Załączenie wyjścia 3</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent85">
        <source>Output 4 Set</source>
        <translation>Załączenie wyjścia 4</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent87">
        <source>Output 3 Reset</source>
        <translation>Wyłączenie wyjścia 3</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent88">
        <source>Output 4 Reset</source>
        <translation>Wyłączenie wyjścia 4</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent90">
        <source>Device Start-up&#xd;</source>
        <translation>Uruchomienie urządzenia&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent91">
        <source>Memory 1 Set&#xd;</source>
        <translation>Ustawienie pamięci 1&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent92">
        <source>Memory 2 Set&#xd;</source>
        <translation>Ustawienie pamięci 2&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent93">
        <source>Memory 3 Set&#xd;</source>
        <translation>Ustawienie pamięci 3&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent94">
        <source>Memory 1 Reset&#xd;</source>
        <translation>Skasowanie pamięci 1&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent95">
        <source>Memory 2 Reset&#xd;</source>
        <translation>Skasowanie pamięci 2&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KEvent96">
        <source>Memory 3 Reset&#xd;</source>
        <translation>Skasowanie pamięci 3&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemID">
        <source>IDENTIFIER</source>
        <translation>IDENTYFIKATOR</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDevicePhone">
        <source>PHONE</source>
        <translation>TELEFON</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDeviceEmail">
        <source>EMAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDevicePassword">
        <source>PASSWORD</source>
        <translation>HASŁO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemDeviceClock">
        <source>CLOCK</source>
        <translation>ZEGAR</translation>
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
        <translation>UŻYTKOWNIK</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemApnPassword">
        <source>PASSWORD</source>
        <translation>HASŁO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSMTP">
        <source>SMTP SERVER</source>
        <translation>SERWER SMTP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpPort">
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpUser">
        <source>USER</source>
        <translation>UŻYTKOWNIK</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemSmtpPassword">
        <source>PASSWORD</source>
        <translation>HASŁO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPOP3">
        <source>POP3 SERVER</source>
        <translation>SERWER POP3</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3Port">
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3User">
        <source>USER</source>
        <translation>UŻYTKOWNIK</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemPop3Time">
        <source>MAILBOX MONITORING INTERVAL</source>
        <translation>INTERWAŁ SPRAWDZANIA POCZTY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemRemoteTraceEnable">
        <source>ENABLE REMOTE TRACING</source>
        <translation>WŁĄCZ REJESTR ZDALNY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterAccount">
        <source>USER NAME</source>
        <translation>UŻYTKOWNIK</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterShortCode">
        <source>OPERATOR SHORTCODE</source>
        <translation>KRÓTKI NUMER OPERATORA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterRegistrationButton">
        <source>START</source>
        <translation>START</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterRemoveButton">
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemTwitterLocalOnly">
        <source>Only available with the connected device</source>
        <translation>Dostępne tylko przy podłączonym urządzeniu</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTwitterWarning">
        <source>Operation failed.. &#xd;Make sure that the device can send SMS.</source>
        <translation>Operacja nie powiodła się.&#xd;Upewnij się, że urządzenie może wysyłać SMS-y.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTTrace">
        <source>ENABLE EMAIL TRACING</source>
        <translation>WŁĄCZ REJESTR E-MAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTEmailSenderV500">
        <source>SENDER EMAIL</source>
        <translation>E-MAIL NADAWCY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTEmailCCV500">
        <source>CC EMAIL</source>
        <translation>E-MAIL DW</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSystemIFTTTTagV500">
        <source>TAG</source>
        <translation>ZNACZNIK</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyTrace">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersEnable">
        <source>ALLOW REMOTE COMMANDS</source>
        <translation>ZEZWÓL NA POLECENIA ZDALNE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyRecipientsEnable">
        <source>ENABLE ALERTS TO RECIPIENTS</source>
        <translation>WŁĄCZ POWIADOMIENIA DO ODBIORCÓW</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersStartTime">
        <source>ENABLES DAILY FROM...</source>
        <translation>WŁĄCZ CODZIENNIE OD...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersStopTime">
        <source>DISABLES DAILY AT...</source>
        <translation>WYŁĄCZ CODZIENNIE O...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyUsersInteractiveSms">
        <source>INTERACTIVE SMS</source>
        <translation>SMS INTERAKT.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInMode">
        <source>BEHAVIOUR ON INCOMING CALLS</source>
        <translation>REAKCJA NA POŁĄCZENIA PRZYCHODZĄCE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime1">
        <source>OUT1 ACTIVATION TIME</source>
        <translation>CZAS ZAŁĄCZENIA OUT1</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime2">
        <source>PAUSE TIME BETWEEN OUT1 AND OUT2</source>
        <translation>PRZERWA MIĘDZY OUT1 I OUT2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTime3">
        <source>OUT2 ACTIVATION TIME</source>
        <translation>CZAS ZAŁĄCZENIA OUT2</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInTTA">
        <source>TIME TO ANSWER</source>
        <translation>CZAS DO ODEBRANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsInFeedback">
        <source>FEEDBACK</source>
        <translation>POTWIERDZENIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutMode">
        <source>ORIGINATED CALLS MODE</source>
        <translation>TRYB POŁ. WYCHODZĄCYCH</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutTime">
        <source>ORIGINATED CALL TIME</source>
        <translation>CZAS POŁĄCZENIA WYCHODZĄCEGO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyCallsOutDelay">
        <source>TIME BETWEEN CALLS&#xd;</source>
        <translation>ODSTĘP MIĘDZY POŁĄCZENIAMI&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsInFeedback">
        <source>FEEDBACK</source>
        <translation>POTWIERDZENIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsOutMode">
        <source>ORIGINATED SMS MODE</source>
        <translation>TRYB SMS WYCHODZĄCYCH</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicySmsOutDelay">
        <source>TIME INTERVAL BETWEEN MESSAGES</source>
        <translation>ODSTĘP MIĘDZY WIADOMOŚCIAMI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebTrigger">
        <source>TRIGGER MODE</source>
        <translation>TRYB WYZWALANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebTime">
        <source>INTERVAL BETWEEN CONNECTIONS</source>
        <translation>ODSTĘP MIĘDZY POŁĄCZENIAMI WEB</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyName">
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyEvents">
        <source>TRIG EVENT</source>
        <translation>ZDARZENIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyEventsAND">
        <source>&amp;&amp; TRIG EVENT</source>
        <translation>&amp;&amp; ZDARZ.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebMinTimeV500">
        <source>MIN TIME BETWEEN CONNECTIONS</source>
        <translation>MIN. CZAS MIĘDZY POŁĄCZENIAMI WEB</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPolicyWebMaxTimeV500">
        <source>MAX TIME BETWEEN CONNECTIONS</source>
        <translation>MAKS. CZAS MIĘDZY POŁĄCZENIAMI WEB</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditName">
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditPhoneNumber">
        <source>PHONE</source>
        <translation>TELEFON</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditEmail">
        <source>EMAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTwitter">
        <source>TWITTER</source>
        <translation>TWITTER</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditStart">
        <source>START</source>
        <translation>AKTYWACJA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditInteractiveSms">
        <source>INTERACTIVE SMS</source>
        <translation>SMS INTERAKT.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditExpiry">
        <source>EXPIRY</source>
        <translation>WYGAŚNIĘCIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditTickets">
        <source>TICKET</source>
        <translation>LIMIT UŻYĆ</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientName">
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientEvents">
        <source>EVENT</source>
        <translation>ZDARZENIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientPhone1">
        <source>CALL</source>
        <translation>POŁĄCZENIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientPhone2">
        <source>ALTERNATE CALL</source>
        <translation>POŁ. ZAPASOWE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSms">
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientXSms">
        <source>EXTENDED SMS</source>
        <translation>SMS ROZSZ.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientEmail">
        <source>EMAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSmsText">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientSmsTextInclude">
        <source>Include TEXT within the report issued on NOW request</source>
        <translation>Dołącz TEKST do raportu wysyłanego na żądanie NOW</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientTwitter">
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastCall">
        <source>Last Voice Call</source>
        <translation>Ostatnie połączenie głosowe</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastData">
        <source>Last Data Call</source>
        <translation>Ostatnie połączenie danych</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientLastSMS">
        <source>Last SMS Sender</source>
        <translation>Ostatni nadawca SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientDevice">
        <source>Self-Sending</source>
        <translation>Wysyłka do siebie</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditRecipientConsole">
        <source>Com Port</source>
        <translation>Port COM</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsID">
        <source>DESCRIPTION</source>
        <translation>OPIS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsSMS">
        <source>SHORTCUT WORD</source>
        <translation>SŁOWO SKRÓTU</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsDTMF">
        <source>KEYBOARD COMMAND (DTMF)</source>
        <translation>POLECENIE Z KLAWIATURY (DTMF)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsActivity">
        <source>COMMANDS</source>
        <translation>POLECENIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditCommandsTrace">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditInteractiveSmsText">
        <source>MESSAGE TEXT</source>
        <translation>TREŚĆ WIADOMOŚCI</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingRecipient">
        <source>RECIPIENT PHONE NUMBER / EMAIL</source>
        <translation>NUMER TELEFONU / E-MAIL ODBIORCY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingSender">
        <source>SENDER PHONE NUMBER</source>
        <translation>NUMER TELEFONU NADAWCY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditForwardingKeyword">
        <source>KEYWORD</source>
        <translation>SŁOWO KLUCZOWE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleDescription">
        <source>DESCRIPTION</source>
        <translation>OPIS</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleDateTime">
        <source>DATE AND TIME</source>
        <translation>DATA I GODZINA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleCondition">
        <source>CONDITION</source>
        <translation>WARUNEK</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleFrequency">
        <source>FREQUENCY</source>
        <translation>CZĘSTOTLIWOŚĆ</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditScheduleActivity">
        <source>COMMANDS</source>
        <translation>POLECENIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditDeleteRow">
        <source>Delete the current position ...</source>
        <translation>Usuń bieżącą pozycję ...</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditClone">
        <source>Clone</source>
        <translation>Powiel</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditSpeech">
        <source>Play Message in the Device</source>
        <translation>Odtwórz komunikat w urządzeniu</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditDefaultRow">
        <source>Restore the Item Selected to the factory</source>
        <translation>Przywróć ustawienia fabryczne wybranej pozycji</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTrace">
        <source>TEXT</source>
        <translation>TEKST</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsName">
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsUnit">
        <source>UNIT</source>
        <translation>JEDN.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputTime">
        <source>ACTIVATION TIME</source>
        <translation>CZAS ZADZIAŁANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioOPN">
        <source>ON OPEN</source>
        <translation>ROZWARCIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioOpn">
        <source>Audio to be Played at the Opening</source>
        <translation>Dźwięk odtwarzany przy rozwarciu</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioCLS">
        <source>ON CLOSE</source>
        <translation>ZWARCIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioCls">
        <source>Audio to be Played at the Closing</source>
        <translation>Dźwięk odtwarzany przy zwarciu</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioCLSBlackout">
        <source>FAILURE</source>
        <translation>ZANIK</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioOpnBlackout">
        <source>Audio to be Played at Power Supply Failure</source>
        <translation>Dźwięk odtwarzany przy zaniku zasilania</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioOPNBlackout">
        <source>RESTORE</source>
        <translation>POWRÓT</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalInputsAudioClsBlackout">
        <source>Audio to be Played at Power Supply Restore</source>
        <translation>Dźwięk odtwarzany przy powrocie zasilania</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsHyst">
        <source>HYSTERESIS</source>
        <translation>HISTEREZA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsTop">
        <source>TOP</source>
        <translation>ZAKRES</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsZero">
        <source>ZERO</source>
        <translation>ZERO</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAnalogInputsTime">
        <source>ACTIVATION TIME</source>
        <translation>CZAS ZADZIAŁANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsThrB">
        <source>LOW THRS (FALLING BELOW)</source>
        <translation>PRÓG DOLNY (SPADEK PONIŻEJ)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioB">
        <source>Audio to be Played Falling Low Threshold</source>
        <translation>Dźwięk odtwarzany przy spadku poniżej progu dolnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsThrA">
        <source>HIGH THRS (RISING ABOVE)</source>
        <translation>PRÓG GÓRNY (WZROST POWYŻEJ)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioA">
        <source>Audio to be Played Rising High Threshold</source>
        <translation>Dźwięk odtwarzany przy wzroście powyżej progu górnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsTime">
        <source>ACTIVATION TIME</source>
        <translation>CZAS ZADZIAŁANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsAudioCls">
        <source>Audio to be Played at the Closing</source>
        <translation>Dźwięk odtwarzany przy zwarciu</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsCounterInputsAudioOpn">
        <source>Audio to be Played at the Opening</source>
        <translation>Dźwięk odtwarzany przy rozwarciu</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersTime">
        <source>ACTIVATION TIME</source>
        <translation>CZAS ZADZIAŁANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersThr">
        <source>ACCUMULATED TIME THRS</source>
        <translation>PRÓG SUMY CZASU</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersThrHelpTag">
        <source>0(Disabled)...999999min</source>
        <translation>0 (wyłączony)...999999 min</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAuto">
        <source>SELF RESET</source>
        <translation>AUTORESET</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsTimeCountersAudio">
        <source>Audio to be Played Rising Threshold</source>
        <translation>Dźwięk odtwarzany po przekroczeniu progu</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPulse">
        <source>PULSE (ms)</source>
        <translation>IMPULS (ms)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPulseHeplTag">
        <source>Minimum detectable pulse</source>
        <translation>Minimalny wykrywalny impuls</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPPMHelpTag">
        <source>Pulses per Count (1...100)</source>
        <translation>Liczba impulsów na jedno zliczenie (1...100)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersPPM">
        <source>PULSES/cnt</source>
        <translation>IMP./zlicz.</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseThrB">
        <source>UNDERFLOW THRS</source>
        <translation>PRÓG MINIMALNY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrHelpTag">
        <source>0(Disabled)...3000 Count per Minutes</source>
        <translation>0 (wyłączony)...3000 zliczeń na minutę</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseThrA">
        <source>OVERFLOW THRS</source>
        <translation>PRÓG MAKSYMALNY</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrT">
        <source>ACCUMULATED COUNTS THRS</source>
        <translation>PRÓG SUMY ZLICZEŃ</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersThrTHelpTag">
        <source>0(Disabled)...999999 Counts</source>
        <translation>0 (wyłączony)...999999 zliczeń</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsPulseCountersAudioT">
        <source>Audio to be Played Rising Total Pulse Threshold</source>
        <translation>Dźwięk odtwarzany po przekroczeniu progu sumy zliczeń</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsNameOutputs">
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsRitentive">
        <source>RETENTIVE</source>
        <translation>PODTRZYMANIE STANU</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsRemote">
        <source>REMOTE CONTROL</source>
        <translation>STEROWANIE ZDALNE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioActivate">
        <source>ON ACTIVATE</source>
        <translation>PRZY ZAŁĄCZENIU</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioComboHelpTag">
        <source>Audio to be played</source>
        <translation>Dźwięk do odtworzenia</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsAudioRelease">
        <source>ON RELEASE</source>
        <translation>PRZY WYŁĄCZENIU</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsDigitalOutputsLocal">
        <source>LOCAL CONTROL</source>
        <translation>STEROWANIE LOKALNE</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsBattTempTime">
        <source>ACTIVATION TIME</source>
        <translation>CZAS ZADZIAŁANIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceMCC">
        <source>DETECT COUNTRY CHANGE (MCC)</source>
        <translation>WYKRYWAJ ZMIANĘ KRAJU (MCC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceMNC">
        <source>DETECT NETWORK CHANGE (MNC)</source>
        <translation>WYKRYWAJ ZMIANĘ SIECI (MNC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceLAC">
        <source>DETECT AREA CHANGE (LAC)</source>
        <translation>WYKRYWAJ ZMIANĘ OBSZARU (LAC)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceCI">
        <source>DETECT CELL CHANGE (CI)</source>
        <translation>WYKRYWAJ ZMIANĘ KOMÓRKI (CI)</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsNameGeofence">
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message id="ModuleDynamicConstant.KTooltipEditChannelsGeofenceAudio">
        <source>AUDIO ON POSITION CHANGE</source>
        <translation>DŹWIĘK PRZY ZMIANIE POŁOŻENIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KClockDisabled">
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message id="ModuleDynamicConstant.KClockEnabled">
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
    <message id="ModuleDynamicConstant.KDay">
        <source>d</source>
        <translation>d</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayMonday">
        <source>Monday</source>
        <translation>Poniedziałek</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayTuesday">
        <source>Tuesday</source>
        <translation>Wtorek</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayWednesday">
        <source>Wednesday</source>
        <translation>Środa</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayThursday">
        <source>Thursday</source>
        <translation>Czwartek</translation>
    </message>
    <message id="ModuleDynamicConstant.KDayFriday">
        <source>Friday</source>
        <translation>Piątek</translation>
    </message>
    <message id="ModuleDynamicConstant.KDaySaturday">
        <source>Saturday</source>
        <translation>Sobota</translation>
    </message>
    <message id="ModuleDynamicConstant.KDaySunday">
        <source>Sunday</source>
        <translation>Niedziela</translation>
    </message>
    <message id="ModuleDynamicConstant.KNone">
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message id="ModuleDynamicConstant.KNoneF">
        <source>NONE</source>
        <translation>BRAK</translation>
    </message>
    <message id="ModuleDynamicConstant.KPulse">
        <source>PULSE</source>
        <translation>IMPULS</translation>
    </message>
    <message id="ModuleDynamicConstant.KToggle">
        <source>TOGGLE</source>
        <translation>PRZEŁĄCZ</translation>
    </message>
    <message id="ModuleDynamicConstant.KReverse">
        <source>REVERSE</source>
        <translation>REWERS</translation>
    </message>
    <message id="ModuleDynamicConstant.KAnswerDTMF">
        <source>ANSWER</source>
        <translation>ODBIERZ</translation>
    </message>
    <message id="ModuleDynamicConstant.KCall">
        <source>CALL</source>
        <translation>POŁĄCZENIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KCallToggleOn">
        <source>CALL ON TOGGLE ON</source>
        <translation>POŁĄCZENIE PRZY ZAŁĄCZENIU</translation>
    </message>
    <message id="ModuleDynamicConstant.KStatusSms">
        <source>STATUS SMS</source>
        <translation>SMS O STANIE</translation>
    </message>
    <message id="ModuleDynamicConstant.KAllCallsOut">
        <source>MAKE ALL CALLS</source>
        <translation>WYKONAJ WSZYSTKIE POŁĄCZENIA</translation>
    </message>
    <message id="ModuleDynamicConstant.KCallsUntilAcknowledge">
        <source>STOP CALLS ON ACKNOWLEDGE&#xd;</source>
        <translation>PRZERWIJ PO POTWIERDZENIU ODBIORU&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KAllSmsOut">
        <source>SEND ALL THE MESSAGES</source>
        <translation>WYŚLIJ WSZYSTKIE WIADOMOŚCI</translation>
    </message>
    <message id="ModuleDynamicConstant.KSmsUntilAcknowledge">
        <source>STOP ON ACKNOWLEDGE&#xd;</source>
        <translation>PRZERWIJ PO POTWIERDZENIU&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KNever">
        <source>NEVER</source>
        <translation>NIGDY</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAnyIcomingCall">
        <source>AT ANY INCOMING CALL</source>
        <translation>KAŻDE POŁĄCZENIE PRZYCH.</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAnyLocalEvent">
        <source>AT ANY LOCAL EVENT&#xd;</source>
        <translation>PRZY KAŻDYM ZDARZENIU LOKALNYM&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KPolicyAtInterval">
        <source>AT SPECIFIED INTERVALS</source>
        <translation>W OKREŚLONYCH ODSTĘPACH CZASU</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone00">
        <source>Last TWEET Sender</source>
        <translation>Ostatni nadawca TWEETA</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone01">
        <source>Last VOICE Caller</source>
        <translation>Ostatnie połączenie GŁOSOWE</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone02">
        <source>Last DATA Caller</source>
        <translation>Ostatnie połączenie DANYCH</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone03">
        <source>Last SMS Sender</source>
        <translation>Ostatni nadawca SMS</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone04">
        <source>Device  (Self-Sending)</source>
        <translation>Urządzenie (wysyłka do siebie)</translation>
    </message>
    <message id="ModuleDynamicConstant.KShortCutPhone05">
        <source>Console</source>
        <translation>Konsola</translation>
    </message>
    <message id="ModuleDynamicConstant.KForwardingOpAND">
        <source>ALL THE KEYWORDS</source>
        <translation>WSZYSTKIE SŁOWA</translation>
    </message>
    <message id="ModuleDynamicConstant.KForwardingOpOR">
        <source>AT LEAST ONE KEYWORD</source>
        <translation>CO NAJMNIEJ JEDNO</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionNone">
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionWeekend">
        <source>Weekend (Saturday + Sunday)</source>
        <translation>Weekend (sobota + niedziela)</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionWorking">
        <source>Monday to Friday Only</source>
        <translation>Tylko od poniedziałku do piątku</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionMonday">
        <source>Monday Only</source>
        <translation>Tylko poniedziałek</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionFriday">
        <source>Friday Only</source>
        <translation>Tylko piątek</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleConditionLastSunday">
        <source>Last Sunday of Every Month</source>
        <translation>Ostatnia niedziela każdego miesiąca</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyOnce">
        <source>Run Only Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyDaily">
        <source>Run Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyWeekly">
        <source>Run  Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyMonthly">
        <source>Run Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message id="ModuleDynamicConstant.KScheduleFrequencyYearly">
        <source>Run Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message id="ModuleDynamicConstant.KSunrise">
        <source>Sunrise</source>
        <translation>Wschód</translation>
    </message>
    <message id="ModuleDynamicConstant.KSunset">
        <source>Sunset</source>
        <translation>Zachód</translation>
    </message>
    <message id="ModuleDynamicConstant.KDisable">
        <source>DISABLE</source>
        <translation>WYŁĄCZONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KEnable">
        <source>ENABLE</source>
        <translation>WŁĄCZONE</translation>
    </message>
    <message id="ModuleDynamicConstant.KAnalogIn">
        <source>Analog</source>
        <translation>Analogowe</translation>
    </message>
    <message id="ModuleDynamicConstant.KNTCCelsius">
        <source>Celsius</source>
        <translation>Celsjusz</translation>
    </message>
    <message id="ModuleDynamicConstant.KNTCFahrenheit">
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioNone">
        <source>No Audio</source>
        <translation>Cisza</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioTone">
        <source>Tone</source>
        <translation>Sygnał</translation>
    </message>
    <message id="ModuleDynamicConstant.KAudioVoice">
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl01">
        <source>C&lt;x&gt;: activate on closing</source>
        <translation>C&lt;x&gt;: załącz przy zwarciu</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl02">
        <source>C&lt;x&gt;: activate on opening</source>
        <translation>C&lt;x&gt;: załącz przy rozwarciu</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl03">
        <source>C&lt;x&gt;: activate on closing / release on opening</source>
        <translation>C&lt;x&gt;: załącz przy zwarciu / wyłącz przy rozwarciu</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl04">
        <source>T&lt;x&gt;: activate reaching time threshold</source>
        <translation>T&lt;x&gt;: załącz po osiągnięciu progu czasu</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl05">
        <source>P&lt;x&gt;: activate reaching counter threshold</source>
        <translation>P&lt;x&gt;: załącz po osiągnięciu progu sumy zliczeń</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl06">
        <source>P&lt;x&gt;: activate on overflow threshold</source>
        <translation>P&lt;x&gt;: załącz powyżej progu maks.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl07">
        <source>P&lt;x&gt;: activate on underflow threshold</source>
        <translation>P&lt;x&gt;: załącz poniżej progu min.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl08">
        <source>P&lt;x&gt;: activate on overflow / release on underflow</source>
        <translation>P&lt;x&gt;: załącz przy maks. / wyłącz przy min.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl09">
        <source>A&lt;x&gt;: activate rising above high threshold</source>
        <translation>A&lt;x&gt;: załącz po wzroście powyżej progu górnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl10">
        <source>A&lt;x&gt;: activate falling below low threshold</source>
        <translation>A&lt;x&gt;: załącz po spadku poniżej progu dolnego</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl11">
        <source>A&lt;x&gt;: activate rising above / release falling below</source>
        <translation>A&lt;x&gt;: załącz powyżej / wyłącz poniżej</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl12">
        <source>S&lt;x&gt;: activate below / release above setpoint</source>
        <translation>S&lt;x&gt;: załącz poniżej / wyłącz powyżej progu</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl13">
        <source>S&lt;x&gt;: activate above / release below setpoint</source>
        <translation>S&lt;x&gt;: załącz powyżej / wyłącz poniżej progu</translation>
    </message>
    <message id="ModuleDynamicConstant.KDigitalOutputsLocalControl14">
        <source>S&lt;x&gt;: activate below / release above setpoint + safe</source>
        <translation>S&lt;x&gt;: załącz poniżej / wyłącz powyżej + bezp.</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJanuary">
        <source>January</source>
        <translation>Styczeń</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsFebruary">
        <source>February</source>
        <translation>Luty</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsMarch">
        <source>March</source>
        <translation>Marzec</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsApril">
        <source>April</source>
        <translation>Kwiecień</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsMay">
        <source>May</source>
        <translation>Maj</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJune">
        <source>June</source>
        <translation>Czerwiec</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsJuly">
        <source>July</source>
        <translation>Lipiec</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsAugust">
        <source>August</source>
        <translation>Sierpień</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsSeptember">
        <source>September</source>
        <translation>Wrzesień</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsOctober">
        <source>October</source>
        <translation>Październik</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsNovember">
        <source>November</source>
        <translation>Listopad</translation>
    </message>
    <message id="ModuleDynamicConstant.KMonthsDecember">
        <source>December</source>
        <translation>Grudzień</translation>
    </message>
    <message id="ModuleDynamicConstant.KHours">
        <source>HOURS</source>
        <translation>GODZINY</translation>
    </message>
    <message id="ModuleDynamicConstant.KMinutes">
        <source>MINUTES</source>
        <translation>MINUTY</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSMUsers">
        <source>Enter the NAME for the user enabled to operate the unit by free calls and shortcut commands.&#xd;- PHONE number recognized for calls and commands received within SMS.&#xd;Star character * can be used as a wildcard within the User Phone Number field.&#xd;Anyone will be recognized as an authorized user when entering the star character only.&#xd;Wildcard can be placed at any position, i.e.: setting +44* all UK phone numbers will be recognised.&#xd;Users belonging to this group are stored within SIM card phonebook.&#xd;Set POLICIES P001 if you want to enable users group on daily basis.&#xd;Enable/disable group 1 using START1/STOP1 commands.</source>
        <translation>Wpisz NAZWĘ użytkownika uprawnionego do obsługi urządzenia za pomocą bezpłatnych połączeń i skrótów poleceń.&#xd;- TELEFON: numer rozpoznawany przy połączeniach i poleceniach odebranych w SMS-ach.&#xd;Gwiazdka * może być użyta jako symbol wieloznaczny w polu numeru telefonu użytkownika.&#xd;Jeśli wpiszesz samą gwiazdkę, każdy zostanie rozpoznany jako uprawniony użytkownik.&#xd;Symbol wieloznaczny może stać w dowolnym miejscu, np. po wpisaniu +48* rozpoznawane będą wszystkie polskie numery.&#xd;Użytkownicy tej grupy są zapisywani w książce telefonicznej karty SIM.&#xd;Ustaw ZASADY P001, jeśli grupa użytkowników ma być włączana w wybrane dni i godziny.&#xd;Włączanie/wyłączanie grupy 1 poleceniami START1/STOP1.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionMEUsers">
        <source>Enter the NAME for the user enabled to operate the unit by free calls and shortcut commands.&#xd;- PHONE number recognized for calls and commands received within SMS.&#xd;- EMAIL address recognized for commands received within Subject line.&#xd;- TWITTER identifier recognized for commands received within a tweet.&#xd;- START, optional activation date/time&#xd;- EXPIRY, optional termination date/time (user will be deleted)&#xd;- TICKET, optional allowed number of operations (user is kept in memory)&#xd;An interactive SMS could be issued when this user becomes active, is removed or a ticket is consumed.&#xd;Set POLICIES P002 if you want to enable users group on daily basis.&#xd;Enable/disable group 2 using START2/STOP2 commands. </source>
        <translation>Wpisz NAZWĘ użytkownika obsługującego urządzenie połączeniami i skrótami poleceń.&#xd;- TELEFON: numer rozpoznawany przy połączeniach i poleceniach odebranych w SMS-ach.&#xd;- E-MAIL: adres rozpoznawany przy poleceniach odebranych w temacie wiadomości.&#xd;- TWITTER: identyfikator rozpoznawany przy poleceniach odebranych w tweecie.&#xd;- AKTYWACJA: opcjonalna data/godzina aktywacji&#xd;- WYGAŚNIĘCIE: opcjonalna data/godzina usunięcia&#xd;- LIMIT UŻYĆ: opcjonalna liczba operacji&#xd;SMS interaktywny może być wysłany przy aktywacji, usunięciu lub użyciu.&#xd;Ustaw ZASADY P002, jeśli grupa użytkowników ma być włączana w wybrane dni i godziny.&#xd;Włączanie/wyłączanie grupy 2 poleceniami START2/STOP2.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionRecipients">
        <source>Enter the NAME for the recipient that will receive one or more alerts issued when the selected EVENT occurs:&#xd;- CALL, plays a voice message if the recipient answers the call.&#xd;- ALTERNATE CALL, used when the primary call fails.&#xd;- SMS, including the specific TEXT.&#xd;- EXTENDED SMS, including the specific TEXT and device status.&#xd;- EMAIL, including specific TEXT in Subject line and device status in body email.&#xd;- TEXT to be used within alerts.&#xd;Set POLICIES P003 if you want to enable recipients on daily basis.&#xd;Check if you want to include this text within the report issued on NOW request. &#xd;Enable / disable recipient(s) using ALERT NOALERT command.</source>
        <translation>Wpisz NAZWĘ odbiorcy powiadomień o wybranym ZDARZENIU:&#xd;- POŁĄCZENIE: odtwarza komunikat głosowy, jeśli odbiorca odbierze połączenie.&#xd;- POŁĄCZENIE ZAPASOWE: używane, gdy połączenie główne się nie powiedzie.&#xd;- SMS: zawiera określony TEKST.&#xd;- ROZSZERZONY SMS: zawiera określony TEKST i stan urządzenia.&#xd;- E-MAIL: TEKST w temacie i stan urządzenia w treści.&#xd;- TEKST używany w powiadomieniach.&#xd;Ustaw ZASADY P003, jeśli odbiorcy mają być włączani w wybrane dni i godziny.&#xd;Zaznacz, jeśli ten tekst ma być dołączany do raportu wysyłanego na żądanie NOW.&#xd;Włączanie/wyłączanie odbiorców poleceniami ALERT i NOALERT.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemDevice">
        <source>Enter information related to this device:&#xd;- IDENTIFIER: name sent as prefix to messages e.g. “Site No 20”&#xd;- PHONE number in international format of the installed SIM card&#xd;- EMAIL address shown as the sender within email messages&#xd;- PASSWORD to access device from console and web.&#xd;- CLOCK: can set automatically or manually&#xd;- WEBID to access the Internet account once webservices are enabled.</source>
        <translation>Wprowadź informacje dotyczące tego urządzenia:&#xd;- IDENTYFIKATOR: nazwa dodawana na początku wiadomości, np. „Obiekt nr 20”&#xd;- TELEFON: numer zainstalowanej karty SIM w formacie międzynarodowym&#xd;- E-MAIL: adres widoczny jako nadawca wiadomości e-mail&#xd;- HASŁO dostępu do urządzenia z konsoli i przez internet.&#xd;- ZEGAR: ustawiany automatycznie lub ręcznie&#xd;- WEBID do logowania na koncie internetowym po włączeniu usług web.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemDevice500">
        <source>Enter information related to this device:&#xd;- IDENTIFIER: name sent as prefix to messages e.g. “Site No 20”&#xd;- PHONE number in international format of the installed SIM card&#xd;- Address where to forward received EMAILs from the device&#xd;- PASSWORD to access device from console and web.&#xd;- CLOCK: can set automatically or manually&#xd;- WEBID to access the Internet account once webservices are enabled.</source>
        <translation>Wprowadź informacje dotyczące tego urządzenia:&#xd;- IDENTYFIKATOR: nazwa dodawana na początku wiadomości, np. „Obiekt nr 20”&#xd;- TELEFON: numer zainstalowanej karty SIM w formacie międzynarodowym&#xd;- Adres, na który urządzenie przekazuje odebrane wiadomości E-MAIL&#xd;- HASŁO dostępu do urządzenia z konsoli i przez internet.&#xd;- ZEGAR: ustawiany automatycznie lub ręcznie&#xd;- WEBID do logowania na koncie internetowym po włączeniu usług web.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemAPN">
        <source>Enter the Access Point Name provided by your Network Operator to use Internet.&#xd;Specify USER name and PASSWORD if required.&#xd;Once the APN has been set, this unit will enable WEBSERVICES by creating an account accessible from the web: https://web.corvane.example.&#xd;To access the configuration and control environment you must provide the WEBID assigned to this unit and the device password you defined in device setting Y001.&#xd;Set the preferred behaviour by means of POLICIES P008.</source>
        <translation>Wpisz nazwę punktu dostępowego (APN) podaną przez operatora sieci, aby korzystać z internetu.&#xd;Podaj nazwę UŻYTKOWNIKA i HASŁO, jeśli są wymagane.&#xd;Po ustawieniu APN urządzenie włączy USŁUGI WEB, tworząc konto dostępne przez internet: https://web.corvane.example.&#xd;Aby wejść do środowiska konfiguracji i sterowania, podaj WEBID przypisany do tego urządzenia oraz hasło urządzenia ustawione w rekordzie Y001.&#xd;Preferowany sposób działania ustaw w ZASADACH P008.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemSMTP">
        <source>If you want to send emails from this unit you must set the OUTGOING MAIL SERVER.&#xd;Specify USER name and PASSWORD if required.&#xd;Default port 25 could be changed.&#xd;This device supports standard SMTP (Simple Mail Transfer Protocol), SMTPS using TLS connection not supported.&#xd;The APN (Access Point Name) is required to access the Web.&#xd;When the SMTP server is left unset, this unit will fallback to a default server that can be used for small email volume; we strongly suggest to specify your own SMTP server because we cannot guarantee reliability of this service. </source>
        <translation>Aby urządzenie mogło wysyłać wiadomości e-mail, ustaw SERWER POCZTY WYCHODZĄCEJ.&#xd;Podaj nazwę UŻYTKOWNIKA i HASŁO, jeśli są wymagane.&#xd;Domyślny port 25 można zmienić.&#xd;Urządzenie obsługuje standardowy protokół SMTP (Simple Mail Transfer Protocol); SMTPS z połączeniem TLS nie jest obsługiwany.&#xd;Dostęp do internetu wymaga ustawienia APN (Access Point Name).&#xd;Jeśli serwer SMTP nie zostanie ustawiony, urządzenie użyje serwera domyślnego, odpowiedniego tylko dla niewielkiej liczby wiadomości; zdecydowanie zalecamy ustawienie własnego serwera SMTP, ponieważ nie możemy zagwarantować niezawodności tej usługi.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemPOP3">
        <source>If you want this unit receive commands within the subject field of emails, you must set the INCOMING MAIL SERVER.&#xd;Specify USER name and PASSWORD if required.&#xd;Default port 110 could be changed.&#xd;This device supports standard POP3 (Post Office Protocol 3).&#xd;The APN (Access Point Name) is required to access the Web.&#xd;This unit will verify the mailbox at specified MAILBOX MONITORING INTERVAL.</source>
        <translation>Aby urządzenie mogło odbierać polecenia w temacie wiadomości e-mail, ustaw SERWER POCZTY PRZYCHODZĄCEJ.&#xd;Podaj nazwę UŻYTKOWNIKA i HASŁO, jeśli są wymagane.&#xd;Domyślny port 110 można zmienić.&#xd;Urządzenie obsługuje standardowy protokół POP3 (Post Office Protocol 3).&#xd;Dostęp do internetu wymaga ustawienia APN (Access Point Name).&#xd;Urządzenie sprawdza skrzynkę pocztową zgodnie z ustawionym INTERWAŁEM SPRAWDZANIA POCZTY.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTracing">
        <source>This device can trace all the events by pushing information to a remote log file accessible from the associated account available at https://web.corvane.example.&#xd;Here you can enable or disable this feature.</source>
        <translation>Urządzenie może rejestrować wszystkie zdarzenia, przesyłając informacje do zdalnego pliku rejestru dostępnego z powiązanego konta pod adresem https://web.corvane.example.&#xd;Tutaj możesz włączyć lub wyłączyć tę funkcję.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitter">
        <source>This device can send alerts and receive commands through Twitter.&#xd;A Twitter account associated with this device is required.&#xd;Log in to your Twitter account (or create a new one for this device), then:&#xd;- SETTINGS &gt; Mobile &#xd;- Add a phone &gt; Turn on Twitter text messaging&#xd;Enter the information required:&#xd;- Country/region&#xd;- Phone number (this device)&#xd;- Carrier&#xd;Enter here the following information:&#xd;- USER NAME for your Twitter account&#xd;- Your carrier's SHORTCODE:&#xd;&lt;https://help.twitter.com/en/using-twitter/supported-mobile-carriers&gt;&#xd;&#xd;WARNING&#xd;Every tweet sent by this unit will be charged as a standard SMS.&#xd;Tweets received are charged by your carrier like any other received SMS.&#xd;</source>
        <translation>Urządzenie może wysyłać powiadomienia i odbierać polecenia przez Twittera.&#xd;Wymagane jest konto Twitter powiązane z tym urządzeniem.&#xd;Zaloguj się na swoje konto Twitter (lub utwórz nowe dla tego urządzenia), a następnie:&#xd;- USTAWIENIA &gt; Urządzenia mobilne &#xd;- Dodaj telefon &gt; Włącz wiadomości tekstowe Twittera&#xd;Wprowadź wymagane informacje:&#xd;- Kraj/region&#xd;- Numer telefonu (tego urządzenia)&#xd;- Operator&#xd;Tutaj wprowadź następujące informacje:&#xd;- NAZWA UŻYTKOWNIKA konta Twitter&#xd;- KRÓTKI NUMER Twojego operatora:&#xd;&lt;https://help.twitter.com/en/using-twitter/supported-mobile-carriers&gt;&#xd;&#xd;UWAGA&#xd;Każdy tweet wysłany przez urządzenie jest płatny jak zwykły SMS.&#xd;Odebrane tweety są naliczane przez operatora jak każdy inny odebrany SMS.&#xd;</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitterStart">
        <source>Once completed click the START button.</source>
        <translation>Po zakończeniu kliknij przycisk START.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemTwitterStop">
        <source>Click STOP to remove this device from Twitter account.</source>
        <translation>Kliknij STOP, aby usunąć to urządzenie z konta Twitter.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemIFTTT">
        <source>This device can receive commands and trace events to IFTTT service.&#xd;This device will use the following settings:&#xd;- IFTT PHONE number&#xd;  (international format e.g. +15550123456)&#xd;- IFTT EMAIL address&#xd;Checking ENABLE, this device will send an email tagged #LOG for every local event; the trace is in the body of the email, in the same format used for local and remote tracing.&#xd;&#xd;WARNING&#xd;The APN (Access Point Name) is required to send emails.&#xd;Commands received from IFTTT are charged by your carrier like any other received SMS.</source>
        <translation>Urządzenie może odbierać polecenia z usługi IFTTT i rejestrować w niej zdarzenia.&#xd;Urządzenie użyje następujących ustawień:&#xd;- numer TELEFONU IFTTT&#xd;  (format międzynarodowy, np. +15550123456)&#xd;- adres E-MAIL IFTTT&#xd;Po zaznaczeniu opcji WŁĄCZ urządzenie wyśle e-mail oznaczony #LOG przy każdym zdarzeniu lokalnym; zapis zdarzenia znajduje się w treści wiadomości, w tym samym formacie co w rejestrze lokalnym i zdalnym.&#xd;&#xd;UWAGA&#xd;Do wysyłania wiadomości e-mail wymagane jest ustawienie APN (Access Point Name).&#xd;Polecenia odebrane z IFTTT są naliczane przez operatora jak każdy inny odebrany SMS.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSystemIFTTTv500">
        <source>This device can receive commands and trace events to IFTTT service.&#xd;This device will use the following settings:&#xd;- IFTTT PHONE number&#xd;  (international format e.g. +15550123456)&#xd;- SENDER EMAIL address&#xd;- CC EMAIL address will receive copy of any email sent to IFTTT&#xd;- TAG to be included into the Subject of the email&#xd;&#xd;WARNING&#xd;The APN (Access Point Name) is required to send emails.&#xd;Commands received from IFTTT are charged by your carrier like any other received SMS.</source>
        <translation>Urządzenie może odbierać polecenia z usługi IFTTT i rejestrować w niej zdarzenia.&#xd;Urządzenie użyje następujących ustawień:&#xd;- numer TELEFONU IFTTT&#xd;  (format międzynarodowy, np. +15550123456)&#xd;- adres E-MAIL NADAWCY&#xd;- adres E-MAIL DW otrzyma kopię każdej wiadomości wysłanej do IFTTT&#xd;- ZNACZNIK dołączany do tematu wiadomości e-mail&#xd;&#xd;UWAGA&#xd;Do wysyłania wiadomości e-mail wymagane jest ustawienie APN (Access Point Name).&#xd;Polecenia odebrane z IFTTT są naliczane przez operatora jak każdy inny odebrany SMS.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsDigitalInputs">
        <source>Disable/enable digital input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Wyłącz/włącz wejście cyfrowe i nadaj mu czytelną NAZWĘ.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw CZAS ZADZIAŁANIA wymagany do wykrycia zmiany.&#xd;Opcjonalny sygnał dźwiękowy może być odtwarzany na lokalnym brzęczyku lub głośniku, gdy wejście zmienia stan ze zwartego na rozwarty i odwrotnie.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsPower">
        <source>Available only for devices equipped with the battery.&#xd;Disable/enable power supply monitor and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the external supply is lost and recovered.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Dostępne tylko w urządzeniach wyposażonych w akumulator.&#xd;Wyłącz/włącz kontrolę zasilania i nadaj jej czytelną NAZWĘ.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw CZAS ZADZIAŁANIA wymagany do wykrycia zmiany.&#xd;Opcjonalny sygnał dźwiękowy może być odtwarzany na lokalnym brzęczyku lub głośniku przy zaniku i powrocie zasilania zewnętrznego.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsAnalogInputs">
        <source>Disable/select analog input channel and assign a meaningful NAME.&#xd;Input can receive 0...10V / 0...20mA signals or NTC sensor.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set the optional ZERO offset (as a percent of input range), the TOP value corresponding to full scale reading and the UNIT to be used for this measurement.&#xd;Set thresholds for the measured value and optional audio feedback to be reproduced on local buzzer or speaker on low/high threshold detection. Thresholds HYSTERESIS can be adjusted for analog signals.&#xd;Celsius / Fahrenheit selection available for NTC operation.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Wyłącz wejście analogowe lub wybierz jego tryb i nadaj mu czytelną NAZWĘ.&#xd;Wejście przyjmuje sygnały 0...10V / 0...20mA lub czujnik NTC.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw CZAS ZADZIAŁANIA wymagany do wykrycia zmiany.&#xd;Ustaw opcjonalne przesunięcie ZERO (w procentach zakresu wejścia), wartość ZAKRES odpowiadającą odczytowi pełnej skali oraz JEDNOSTKĘ tego pomiaru.&#xd;Ustaw progi mierzonej wartości oraz opcjonalny sygnał dźwiękowy odtwarzany na lokalnym brzęczyku lub głośniku po wykryciu progu dolnego/górnego. Dla sygnałów analogowych można regulować HISTEREZĘ progów.&#xd;Wybór skali Celsjusza / Fahrenheita dostępny w trybie NTC.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsCounterInputs">
        <source>Disable/enable multifunction input as digital input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Wyłącz/włącz wejście wielofunkcyjne jako wejście cyfrowe i nadaj mu czytelną NAZWĘ.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw CZAS ZADZIAŁANIA wymagany do wykrycia zmiany.&#xd;Opcjonalny sygnał dźwiękowy może być odtwarzany na lokalnym brzęczyku lub głośniku, gdy wejście zmienia stan ze zwartego na rozwarty i odwrotnie.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsTimeCounters">
        <source>Disable/enable multifunction input as time counter input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set ACCUMULATED TIME threshold and optional audio feedback to be reproduced on local buzzer or speaker on threshold detection.&#xd;Specify if a SELF RESET should occur when the threshold is reached or it will be managed by means of ZERO1 (2) command. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the accumulated time threshold is detected.</source>
        <translation>Wyłącz/włącz wejście wielofunkcyjne jako licznik czasu i nadaj mu czytelną NAZWĘ.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw CZAS ZADZIAŁANIA wymagany do wykrycia zmiany.&#xd;Ustaw PRÓG SUMY CZASU oraz opcjonalny sygnał dźwiękowy odtwarzany na lokalnym brzęczyku lub głośniku po osiągnięciu progu.&#xd;Określ, czy po osiągnięciu progu ma nastąpić AUTORESET, czy licznik będzie zerowany poleceniem ZERO1 (2).&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym po osiągnięciu progu sumy czasu.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsPulseCounters">
        <source>Disable/enable multifunction input as pulse counter input and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set UNDERFLOW, OVERFLOW, ACCUMULATED COUNTS threshold and optional audio feedback to be reproduced on local buzzer or speaker on threshold detection.&#xd;Specify if a SELF RESET should occur when the threshold is reached or it will be managed by means of ZERO1 (2) command.&#xd;Set the number of pulses to increment the counter by 1, the minimum detectable pulse width (20ms for electronic switches and 100ms for mechanical switches) and the UNIT to be used for this measurement.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the accumulated count threshold is detected.</source>
        <translation>Wyłącz/włącz wejście wielofunkcyjne jako licznik impulsów i nadaj mu czytelną NAZWĘ.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw PRÓG MINIMALNY, PRÓG MAKSYMALNY i PRÓG SUMY ZLICZEŃ oraz opcjonalny sygnał dźwiękowy odtwarzany na lokalnym brzęczyku lub głośniku po osiągnięciu progu.&#xd;Określ, czy po osiągnięciu progu ma nastąpić AUTORESET, czy licznik będzie zerowany poleceniem ZERO1 (2).&#xd;Ustaw liczbę impulsów zwiększającą licznik o 1, minimalną wykrywalną szerokość impulsu (20ms dla styków elektronicznych i 100ms dla styków mechanicznych) oraz JEDNOSTKĘ tego pomiaru.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym po osiągnięciu progu sumy zliczeń.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsDigitalOutputs">
        <source>Disable/enable relay output and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Check RETENTIVE if you want this output restored after a power failure.&#xd;Check REMOTE CONTROL if you want to allow output control from remote by means of free calls and commands.&#xd;Optionally assign a LOCAL CONTROL to bind this channel to a local resource, creating dependency.&#xd;An optional audio feedback can be reproduced on local buzzer or speaker when the input is changing the status from close to open and vice-versa.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this output is turned on or off.</source>
        <translation>Wyłącz/włącz wyjście przekaźnikowe i nadaj mu czytelną NAZWĘ.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Zaznacz PODTRZYMANIE STANU, jeśli stan wyjścia ma zostać przywrócony po zaniku zasilania.&#xd;Zaznacz STEROWANIE ZDALNE, jeśli wyjście ma być sterowane zdalnie za pomocą bezpłatnych połączeń i poleceń.&#xd;Opcjonalnie przypisz STEROWANIE LOKALNE, aby powiązać ten kanał z zasobem lokalnym i utworzyć zależność.&#xd;Opcjonalny sygnał dźwiękowy może być odtwarzany na lokalnym brzęczyku lub głośniku przy załączaniu i wyłączaniu wyjścia.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy załączeniu lub wyłączeniu tego wyjścia.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsBattery">
        <source>Available only for devices equipped with the battery.&#xd;Disable/enable battery monitor and assign a meaningful NAME.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set low/high battery thresholds and optional audio feedback to be reproduced on local buzzer or speaker when battery thresholds are detected.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Dostępne tylko w urządzeniach wyposażonych w akumulator.&#xd;Wyłącz/włącz kontrolę akumulatora i nadaj jej czytelną NAZWĘ.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw CZAS ZADZIAŁANIA wymagany do wykrycia zmiany.&#xd;Ustaw dolny/górny próg akumulatora oraz opcjonalny sygnał dźwiękowy odtwarzany na lokalnym brzęczyku lub głośniku po wykryciu progu.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsInternalTemperature">
        <source>Disable/enable internal temperature sensor.&#xd;Information belonging to this channel will be included within device status messages only if enabled.&#xd;Set the ACTIVATION TIME required to detect changes.&#xd;Set low/high temperature sensor thresholds and optional audio feedback to be reproduced on local buzzer or speaker when temperature thresholds are detected.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing.</source>
        <translation>Wyłącz/włącz wewnętrzny czujnik temperatury.&#xd;Informacje o tym kanale będą dołączane do wiadomości o stanie urządzenia tylko wtedy, gdy kanał jest włączony.&#xd;Ustaw CZAS ZADZIAŁANIA wymagany do wykrycia zmiany.&#xd;Ustaw dolny/górny próg temperatury oraz opcjonalny sygnał dźwiękowy odtwarzany na lokalnym brzęczyku lub głośniku po wykryciu progu.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionChannelsGeofence">
        <source>Disable/enable position detector based on one or more network information:&#xd;- detect COUNTRY CHANGE&#xd;- detect NETWORK CHANGE&#xd;- detect AREA CHANGE&#xd;- detect CELL CHANGE&#xd;Assign a meaningful NAME and set an optional audio feedback to be reproduced on local buzzer or speaker when a monitored parameter is changing.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when a network parameter is changing.</source>
        <translation>Wyłącz/włącz detektor położenia oparty na jednej lub kilku informacjach o sieci:&#xd;- wykrywaj ZMIANĘ KRAJU&#xd;- wykrywaj ZMIANĘ SIECI&#xd;- wykrywaj ZMIANĘ OBSZARU&#xd;- wykrywaj ZMIANĘ KOMÓRKI&#xd;Nadaj czytelną NAZWĘ i ustaw opcjonalny sygnał dźwiękowy odtwarzany na lokalnym brzęczyku lub głośniku przy zmianie monitorowanego parametru.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy zmianie parametru sieci.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionCommands">
        <source>Anyone can control this unit from remote by means of commands, providing the device password.&#xd;Registered users are allowed to control the unit by means of Shortcut commands that doesn't require a password.&#xd;Set a meaningful DESCRIPTION for this command and specify the SHORTCUT WORD that will be recognized as valid command.&#xd;Optionally assign a KEYBOARD COMMAND to be accepted during an active call.&#xd;Select the operation or enter a command sequence (up to 5) to be executed once the command is recognized.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this shortcut command is received.</source>
        <translation>Każdy może sterować tym urządzeniem zdalnie za pomocą poleceń, podając hasło urządzenia.&#xd;Zarejestrowani użytkownicy mogą sterować urządzeniem za pomocą skrótów poleceń, które nie wymagają hasła.&#xd;Nadaj temu poleceniu czytelny OPIS i określ SŁOWO SKRÓTU, które będzie rozpoznawane jako prawidłowe polecenie.&#xd;Opcjonalnie przypisz POLECENIE Z KLAWIATURY, przyjmowane podczas aktywnego połączenia.&#xd;Wybierz operację lub wpisz sekwencję poleceń (do 5) wykonywaną po rozpoznaniu polecenia.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym po odebraniu tego skrótu polecenia.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers1v500">
        <source>Allow/reject remote commands from registered users belonging to group 1.&#xd;Restrict the operation for users belonging to group 1 to specific weekdays and time period during each day.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Zezwól na polecenia zdalne od zarejestrowanych użytkowników grupy 1 lub je odrzucaj.&#xd;Ogranicz działanie dla użytkowników grupy 1 do wybranych dni tygodnia i przedziału godzin w ciągu dnia.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy włączeniu lub wyłączeniu grupy użytkowników.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers1">
        <source>Allow/reject remote commands from registered users belonging to group 1.&#xd;Restrict the operation for users belonging to group 1 to specific weekdays and time period during each day.&#xd;Set the INTERACTIVE SMS to reply denied users.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Zezwól na polecenia zdalne od zarejestrowanych użytkowników grupy 1 lub je odrzucaj.&#xd;Ogranicz działanie dla użytkowników grupy 1 do wybranych dni tygodnia i przedziału godzin w ciągu dnia.&#xd;Ustaw SMS INTERAKTYWNY wysyłany w odpowiedzi odrzuconym użytkownikom.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy włączeniu lub wyłączeniu grupy użytkowników.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers2v500">
        <source>Allow/reject remote commands from registered users belonging to group 2.&#xd;Restrict the operation for users belonging to group 2 to specific weekdays and time period during each day.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Zezwól na polecenia zdalne od zarejestrowanych użytkowników grupy 2 lub je odrzucaj.&#xd;Ogranicz działanie dla użytkowników grupy 2 do wybranych dni tygodnia i przedziału godzin w ciągu dnia.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy włączeniu lub wyłączeniu grupy użytkowników.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyUsers2">
        <source>Allow/reject remote commands from registered users belonging to group 2.&#xd;Restrict the operation for users belonging to group 2 to specific weekdays and time period during each day.&#xd;Set the INTERACTIVE SMS to reply denied users.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when an user group is enabled or disabled.</source>
        <translation>Zezwól na polecenia zdalne od zarejestrowanych użytkowników grupy 2 lub je odrzucaj.&#xd;Ogranicz działanie dla użytkowników grupy 2 do wybranych dni tygodnia i przedziału godzin w ciągu dnia.&#xd;Ustaw SMS INTERAKTYWNY wysyłany w odpowiedzi odrzuconym użytkownikom.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy włączeniu lub wyłączeniu grupy użytkowników.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyRecipients">
        <source>Enable or disable alerts to recipients.&#xd;Restrict the alert service to Recipients to specific weekdays and time period during each day. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing when alerts are enabled or disabled.</source>
        <translation>Włącz lub wyłącz powiadomienia do odbiorców.&#xd;Ogranicz wysyłanie powiadomień do odbiorców do wybranych dni tygodnia i przedziału godzin w ciągu dnia.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy włączeniu lub wyłączeniu powiadomień.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyCallsIn">
        <source>Set the BEHAVIOUR ON INCOMING CALLS from registered users belonging to group 1 and 2:&#xd;- NONE, all incoming calls will be rejected.&#xd;- PULSE, activates the output on for the specified ACTIVATION TIME. &#xd;- TOGGLE, inverts output status. Answers the call after TIME TO ANSWER.&#xd;- REVERSE, pulse output1, pause, pulse output 2 specifying all TIMES. &#xd;- ANSWER, answers the call after the specified TIME TO ANSWER. DTMF commands accepted.&#xd;Specify if a FEEDBACK must be sent to user once the call has been recognized, it could be a call, a call on activation only or a status sms.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for valid incoming call.</source>
        <translation>Ustaw REAKCJĘ NA POŁĄCZENIA PRZYCHODZĄCE od zarejestrowanych użytkowników grup 1 i 2:&#xd;- BRAK: wszystkie połączenia przychodzące są odrzucane.&#xd;- IMPULS: załącza wyjście na ustawiony CZAS ZAŁĄCZENIA.&#xd;- PRZEŁĄCZ: zmienia stan wyjścia na przeciwny. Odbiera połączenie po upływie CZASU DO ODEBRANIA.&#xd;- REWERS: impuls na wyjściu 1, przerwa, impuls na wyjściu 2; wszystkie CZASY należy określić.&#xd;- ODBIERZ: odbiera połączenie po upływie ustawionego CZASU DO ODEBRANIA. Przyjmowane są polecenia DTMF.&#xd;Określ, czy po rozpoznaniu połączenia do użytkownika ma zostać wysłane POTWIERDZENIE: połączenie, połączenie tylko przy załączeniu lub SMS o stanie.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy prawidłowym połączeniu przychodzącym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyCallsOut">
        <source>Set the behaviour for alert calls originated by this device:&#xd;- Make all the calls&#xd;- Stop calling when a recipient answers and press any key&#xd;Specify the duration for each call and the time interval between calls. &#xd;Specify the TEXT to be used for internal logger, local and remote tracing for originated calls.</source>
        <translation>Ustaw sposób wykonywania połączeń alarmowych inicjowanych przez to urządzenie:&#xd;- Wykonaj wszystkie połączenia&#xd;- Przerwij dzwonienie, gdy odbiorca odbierze i naciśnie dowolny klawisz&#xd;Określ czas trwania każdego połączenia i odstęp między połączeniami.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy połączeniach wychodzących.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicySmsIn">
        <source>Specify if a feedback must be sent to user once a valid incoming SMS has been recognized: it could be a call, a call on activation only or a status sms.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for valid SMS received.</source>
        <translation>Określ, czy po rozpoznaniu prawidłowego SMS-a przychodzącego do użytkownika ma zostać wysłane potwierdzenie: połączenie, połączenie tylko przy załączeniu lub SMS o stanie.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy odebraniu prawidłowego SMS-a.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicySmsOut">
        <source>Set the behaviour for the alert SMS originated by this device:&#xd;- Send all messages&#xd;- Stop when receiving an acknowledge SMS including the text &quot;ACK&quot;&#xd;Specify the TIME INTERVAL BETWEEN MESSAGES.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing for originated SMS.</source>
        <translation>Ustaw sposób wysyłania alarmowych SMS-ów inicjowanych przez to urządzenie:&#xd;- Wyślij wszystkie wiadomości&#xd;- Przerwij po odebraniu SMS-a potwierdzenia zawierającego tekst „ACK”&#xd;Określ ODSTĘP MIĘDZY WIADOMOŚCIAMI.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym przy wysyłanych SMS-ach.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyWeb">
        <source>Set the way you want this device will manage the connection to Web. This largely depends on your tariff plan. This unit will update the Web account:&#xd;- At any incoming call (recognized or not recognized)&#xd;- At any local event&#xd;- At specified INTERVALS&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the unit connects to Web account.</source>
        <translation>Określ, w jaki sposób urządzenie ma zarządzać połączeniem z internetem. Zależy to w dużej mierze od planu taryfowego. Urządzenie będzie aktualizować konto internetowe:&#xd;- Przy każdym połączeniu przychodzącym (rozpoznanym lub nierozpoznanym)&#xd;- Przy każdym zdarzeniu lokalnym&#xd;- W określonych ODSTĘPACH CZASU&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym, gdy urządzenie łączy się z kontem internetowym.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyWebV500">
        <source>Set the way you want this device will manage the connection to Web. This largely depends on your tariff plan. This unit will update the Web account:&#xd;- MIN TIME BETWEEN CONNECTIONS&#xd;   choose NO to ignore local events&#xd;&#xd;- MAX TIME BETWEEN CONNECTIONS&#xd;   choose NO for no connection time&#xd;&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when the unit connects to Web account.&#xd;&#xd;See the TCPPUSH command to enable / disable a permanent connection.</source>
        <translation>Określ, w jaki sposób urządzenie ma zarządzać połączeniem z internetem. Zależy to w dużej mierze od planu taryfowego. Urządzenie będzie aktualizować konto internetowe:&#xd;- MIN. CZAS MIĘDZY POŁĄCZENIAMI WEB&#xd;   wybierz NO, aby ignorować zdarzenia lokalne&#xd;&#xd;- MAKS. CZAS MIĘDZY POŁĄCZENIAMI WEB&#xd;   wybierz NO, aby nie ustawiać tego czasu&#xd;&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym, gdy urządzenie łączy się z kontem internetowym.&#xd;&#xd;Aby włączyć/wyłączyć stałe połączenie, użyj polecenia TCPPUSH.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionPolicyTamsel">
        <source>Create an operation to be executed on selected TRIGGER EVENT, assigning a meaningful NAME.&#xd;Select the operation or enter a COMMANDS sequence (up to 5 commands) to be executed.&#xd;Specify the TEXT to be used for internal logger, local and remote tracing when this activity is executed.</source>
        <translation>Utwórz operację wykonywaną po wystąpieniu wybranego zdarzenia (WYZWALACZ) i nadaj jej czytelną NAZWĘ.&#xd;Wybierz operację lub wpisz sekwencję POLECEŃ (do 5 poleceń) do wykonania.&#xd;Podaj TEKST używany przez wewnętrzny rejestrator oraz w rejestrze lokalnym i zdalnym po wykonaniu tej czynności.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionInteractiveSms">
        <source>Here you can set the text of SMS that could be sent to Users:&#xd;- when the user is enabled (START date/time).&#xd;- when the user is disabled (EXPIRY date/time).&#xd;- when the user consumes a ticket&#xd;  (remaining tickets included at the end of SMS).&#xd;- when the command is denied by POLICIES P001 / P002.</source>
        <translation>Tutaj możesz ustawić treść SMS-ów, które mogą być wysyłane do użytkowników:&#xd;- gdy użytkownik zostaje włączony (data/godzina AKTYWACJI).&#xd;- gdy użytkownik zostaje wyłączony (data/godzina WYGAŚNIĘCIA).&#xd;- gdy użytkownik wykorzysta jedno użycie&#xd;  (liczba pozostałych użyć dołączana na końcu SMS-a).&#xd;- gdy polecenie zostanie odrzucone przez ZASADY P001 / P002.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionForwarding">
        <source>Specify the PHONE NUMBER to forward all correspondence incoming SMS that matches at least one of the following conditions:&#xd;- SENDER PHONE NUMBER&#xd;- Up to 5 KEYWORDs found within the message&#xd;You can specify if all keywords must be present or one at least.</source>
        <translation>Podaj NUMER TELEFONU, na który będą przekazywane wszystkie przychodzące SMS-y spełniające co najmniej jeden z następujących warunków:&#xd;- NUMER TELEFONU NADAWCY&#xd;- Do 5 SŁÓW KLUCZOWYCH znalezionych w treści wiadomości&#xd;Możesz określić, czy muszą wystąpić wszystkie słowa kluczowe, czy wystarczy co najmniej jedno.</translation>
    </message>
    <message id="ModuleDynamicConstant.KDescriptionSchedule">
        <source>Create an operation to be executed at due date and time, assigning a meaningful DESCRIPTION.&#xd;Select DATE AND TIME to enter:&#xd;- AT specific hour:minute&#xd;- SUNRISE (will be updated automatically every Sunday) +/- OFFSET&#xd;- SUNSET (will be updated automatically every Sunday) +/- OFFSET&#xd;This activity will be deployed only if the specified CONDITION is satisfied.&#xd;Set if this activity must be executed (FREQUENCY) ONCE or DAILY, WEEKLY, MONTHLY, YEARLY.&#xd;Selecting ONCE, the activity will be deleted once executed.&#xd;Select the operation or enter a command sequence (up to 5) to be executed.</source>
        <translation>Utwórz operację na określony dzień i godzinę, z czytelnym OPISEM.&#xd;Wybierz DATĘ I GODZINĘ, aby ustawić:&#xd;- O określonej godzinie:minucie&#xd;- WSCHÓD SŁOŃCA (aktualizowany automatycznie w każdą niedzielę) +/- PRZESUNIĘCIE&#xd;- ZACHÓD SŁOŃCA (aktualizowany automatycznie w każdą niedzielę) +/- PRZESUNIĘCIE&#xd;Czynność zostanie wykonana tylko wtedy, gdy spełniony jest ustawiony WARUNEK.&#xd;CZĘSTOTLIWOŚĆ: JEDNORAZOWO, CODZIENNIE, CO TYDZIEŃ, CO MIESIĄC lub CO ROK.&#xd;Po wybraniu JEDNORAZOWO czynność zostanie usunięta po wykonaniu.&#xd;Wybierz operację lub wpisz sekwencję poleceń (do 5) do wykonania.</translation>
    </message>
</context>
</TS>
