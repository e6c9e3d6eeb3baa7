<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>AppText</name>
    <message>
        <source>Klávesnica a myš</source>
        <translation>Keyboard and mouse</translation>
    </message>
    <message>
        <source>Pohyb po súborovom sustéme - kurzorové šípky, klik myšou na objekt</source>
        <translation>Moving through the file system - arrow keys, a mouse click on an object</translation>
    </message>
    <message>
        <source>Vstup do adresára / otvorenie súboru - enter, dvojklik myšou na objekt</source>
        <translation>Entering a directory / opening a file - Enter, a double click on an object</translation>
    </message>
    <message>
        <source>Návrat na predchádzajúci adresár - klik na .. adresár alebo backspace</source>
        <translation>Back to the previous directory - a click on the .. directory or Backspace</translation>
    </message>
    <message>
        <source>Ovládanie kamery - podržanie ľavého a pravého tlačítka na myši</source>
        <translation>Camera control - hold the left and the right mouse button</translation>
    </message>
    <message>
        <source>viac sa dozvieš v používateľskej príručke...</source>
        <translation>more in the user&apos;s guide...</translation>
    </message>
    <message>
        <source>Neznáma chyba</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>; začínam výberom disku.
</source>
        <translation>; starting with the drive selection.
</translation>
    </message>
    <message>
        <source> nie je súbor tohto počítača</source>
        <translation> is no file of this computer</translation>
    </message>
    <message>
        <source> nie je platná adresa file://</source>
        <translation> is no valid file:// address</translation>
    </message>
    <message>
        <source>: otvoriť sa dajú len adresáre tohto počítača</source>
        <translation>: only directories of this computer can be opened</translation>
    </message>
    <message>
        <source>prázdny názov adresára</source>
        <translation>empty directory name</translation>
    </message>
    <message>
        <source>: pracovný adresár sa nedá zistiť</source>
        <translation>: the working directory cannot be told</translation>
    </message>
    <message>
        <source> nie je adresár</source>
        <translation> is not a directory</translation>
    </message>
    <message>
        <source> neexistuje</source>
        <translation> does not exist</translation>
    </message>
    <message>
        <source>: prístup zamietnutý</source>
        <translation>: permission denied</translation>
    </message>
    <message>
        <source> sa nedá otvoriť</source>
        <translation> cannot be opened</translation>
    </message>
    <message>
        <source>orvanto: neznáma voľba </source>
        <translation>orvanto: unknown option </translation>
    </message>
    <message>
        <source>
Pomoc: orvanto --help
</source>
        <translation>
Help: orvanto --help
</translation>
    </message>
    <message>
        <source>orvanto: nadbytočný argument </source>
        <translation>orvanto: extra argument </translation>
    </message>
    <message>
        <source> vynechávam.
</source>
        <translation> left out.
</translation>
    </message>
    <message>
        <source>Začiatok logu - aplikácia spustená</source>
        <translation>Start of log - application started</translation>
    </message>
    <message>
        <source>Potvrdenie ukončenia</source>
        <translation>Confirm exit</translation>
    </message>
    <message>
        <source>Naozaj chcete program ukončiť?</source>
        <translation>Do you really want to quit the program?</translation>
    </message>
    <message>
        <source>&amp;Súbory</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>&amp;Kopíruj</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Premiestni</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>&amp;Vytvor adresár</source>
        <translation>Make &amp;directory</translation>
    </message>
    <message>
        <source>&amp;Zmaž</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Zmena &amp;atribútov</source>
        <translation>Change &amp;attributes</translation>
    </message>
    <message>
        <source>Konie&amp;c</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Označenie</source>
        <translation>&amp;Marking</translation>
    </message>
    <message>
        <source>&amp;Označ skupinu       NUM +</source>
        <translation>&amp;Mark group       NUM +</translation>
    </message>
    <message>
        <source>O&amp;dznač skupinu     NUM -</source>
        <translation>&amp;Unmark group     NUM -</translation>
    </message>
    <message>
        <source>&amp;Invertuj skupinu      NUM *</source>
        <translation>&amp;Invert group      NUM *</translation>
    </message>
    <message>
        <source>&amp;Zobrazenie</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Pohľad</source>
        <translation>&amp;Viewpoint</translation>
    </message>
    <message>
        <source>&amp;Prvý pohľad</source>
        <translation>&amp;First view</translation>
    </message>
    <message>
        <source>&amp;Druhý pohľad</source>
        <translation>&amp;Second view</translation>
    </message>
    <message>
        <source>&amp;Typ zobrazenia</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;Maticové</source>
        <translation>&amp;Matrix</translation>
    </message>
    <message>
        <source>&amp;Planetárne</source>
        <translation>&amp;Planetary</translation>
    </message>
    <message>
        <source>T&amp;riedenie</source>
        <translation>&amp;Sort</translation>
    </message>
    <message>
        <source>&amp;Meno</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>Príp&amp;ona</source>
        <translation>E&amp;xtension</translation>
    </message>
    <message>
        <source>Č&amp;as</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>V&amp;eľkosť</source>
        <translation>Si&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Objekty</source>
        <translation>&amp;Objects</translation>
    </message>
    <message>
        <source>&amp;Meno objektu</source>
        <translation>Object &amp;name</translation>
    </message>
    <message>
        <source>&amp;Veľkosť objektu</source>
        <translation>Object &amp;size</translation>
    </message>
    <message>
        <source>&amp;Dátum vytvorenia objektu</source>
        <translation>Object &amp;date</translation>
    </message>
    <message>
        <source>&amp;Atribúty objektu</source>
        <translation>Object &amp;attributes</translation>
    </message>
    <message>
        <source>Poz&amp;adie</source>
        <translation>&amp;Background</translation>
    </message>
    <message>
        <source>&amp;Logovacie okno</source>
        <translation>&amp;Log window</translation>
    </message>
    <message>
        <source>&amp;Súborový panel</source>
        <translation>&amp;File panel</translation>
    </message>
    <message>
        <source>&amp;Znovu načítaj</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>&amp;Nastavenie</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>&amp;Kamera</source>
        <translation>&amp;Camera</translation>
    </message>
    <message>
        <source>Automatický pohy&amp;b</source>
        <translation>Automatic &amp;movement</translation>
    </message>
    <message>
        <source>Automatický pohľa&amp;d</source>
        <translation>Automatic &amp;look</translation>
    </message>
    <message>
        <source>&amp;Rozlíšenie</source>
        <translation>&amp;Resolution</translation>
    </message>
    <message>
        <source>640x480 v okne</source>
        <translation>640x480 in a window</translation>
    </message>
    <message>
        <source>1024x768 v okne</source>
        <translation>1024x768 in a window</translation>
    </message>
    <message>
        <source>1600x1200 v okne</source>
        <translation>1600x1200 in a window</translation>
    </message>
    <message>
        <source>1920x1050 v okne</source>
        <translation>1920x1050 in a window</translation>
    </message>
    <message>
        <source>Open&amp;GL</source>
        <translation>Open&amp;GL</translation>
    </message>
    <message>
        <source>&amp;Zadné steny</source>
        <translation>&amp;Back faces</translation>
    </message>
    <message>
        <source>&amp;Hranové</source>
        <translation>&amp;Wireframe</translation>
    </message>
    <message>
        <source>&amp;Plošné</source>
        <translation>&amp;Solid</translation>
    </message>
    <message>
        <source>&amp;Textúrovanie</source>
        <translation>&amp;Texturing</translation>
    </message>
    <message>
        <source>&amp;Zapnuté</source>
        <translation>&amp;On</translation>
    </message>
    <message>
        <source>&amp;Obyčajné</source>
        <translation>&amp;Nearest</translation>
    </message>
    <message>
        <source>&amp;Lineárne</source>
        <translation>&amp;Linear</translation>
    </message>
    <message>
        <source>&amp;Osvetlenie</source>
        <translation>&amp;Lighting</translation>
    </message>
    <message>
        <source>&amp;Blending</source>
        <translation>&amp;Blending</translation>
    </message>
    <message>
        <source>T&amp;ieňovanie</source>
        <translation>S&amp;hading</translation>
    </message>
    <message>
        <source>&amp;Flat</source>
        <translation>&amp;Flat</translation>
    </message>
    <message>
        <source>&amp;Smooth</source>
        <translation>&amp;Smooth</translation>
    </message>
    <message>
        <source>&amp;Doplnky</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;O programe</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Výber disku</source>
        <translation>Drive selection</translation>
    </message>
    <message>
        <source>Chyba jednotky</source>
        <translation>Drive error</translation>
    </message>
    <message>
        <source>Zariadenie </source>
        <translation>Device </translation>
    </message>
    <message>
        <source> nie je pripravené.</source>
        <translation> is not ready.</translation>
    </message>
    <message>
        <source>Maticové zobrazenie</source>
        <translation>Matrix layout</translation>
    </message>
    <message>
        <source>Planetárne zobrazenie</source>
        <translation>Planetary layout</translation>
    </message>
    <message>
        <source>Automatický pohyb</source>
        <translation>Automatic movement</translation>
    </message>
    <message>
        <source>Automatický pohľad</source>
        <translation>Automatic look</translation>
    </message>
    <message>
        <source>Hranové zobrazenie</source>
        <translation>Wireframe view</translation>
    </message>
    <message>
        <source>Plošné zobrazenie</source>
        <translation>Solid view</translation>
    </message>
    <message>
        <source>Zobrazenie neviditeľných hrán</source>
        <translation>Show hidden edges</translation>
    </message>
    <message>
        <source>Zobrazenie textúr objektov</source>
        <translation>Show object textures</translation>
    </message>
    <message>
        <source>Osvetlenie scény</source>
        <translation>Scene lighting</translation>
    </message>
    <message>
        <source>Zobrazenie mien objektov</source>
        <translation>Show object names</translation>
    </message>
    <message>
        <source>Zobrazenie veľkosti objektov</source>
        <translation>Show object sizes</translation>
    </message>
    <message>
        <source>Zobrazenie dátumu vytvorenia objektov</source>
        <translation>Show object dates</translation>
    </message>
    <message>
        <source>Zobrazenie atribútov objektov</source>
        <translation>Show object attributes</translation>
    </message>
    <message>
        <source>Prvá záložka na disku</source>
        <translation>First view</translation>
    </message>
    <message>
        <source>Druhá záložka na disku</source>
        <translation>Second view</translation>
    </message>
    <message>
        <source>Zmena atribútov</source>
        <translation>Change attributes</translation>
    </message>
    <message>
        <source>Označ skupinu</source>
        <translation>Mark group</translation>
    </message>
    <message>
        <source>Odoznač skupinu</source>
        <translation>Unmark group</translation>
    </message>
    <message>
        <source>Inevrtuj výber</source>
        <translation>Invert group</translation>
    </message>
    <message>
        <source>Kopírovanie objektov</source>
        <translation>Copy objects</translation>
    </message>
    <message>
        <source>Premiestňovanie objektov</source>
        <translation>Move objects</translation>
    </message>
    <message>
        <source>Vytvorenie adresára</source>
        <translation>Make directory</translation>
    </message>
    <message>
        <source>Zmazanie objektov</source>
        <translation>Delete objects</translation>
    </message>
    <message>
        <source>Zoradenie objektov podľa mena</source>
        <translation>Sort objects by name</translation>
    </message>
    <message>
        <source>Zoradenie objektov podľa prípony</source>
        <translation>Sort objects by extension</translation>
    </message>
    <message>
        <source>Zoradenie objektov podľa dátumu vytvorenia</source>
        <translation>Sort objects by date</translation>
    </message>
    <message>
        <source>Zoradenie objektov podľa veľkosti</source>
        <translation>Sort objects by size</translation>
    </message>
    <message>
        <source>Postup o úroveň vyššie</source>
        <translation>Up one level</translation>
    </message>
    <message>
        <source>Posun na objekt vľavo</source>
        <translation>Move to the object on the left</translation>
    </message>
    <message>
        <source>Posun na objekt dole</source>
        <translation>Move to the object below</translation>
    </message>
    <message>
        <source>Posun na objekt hore</source>
        <translation>Move to the object above</translation>
    </message>
    <message>
        <source>Posun na objekt vpravo</source>
        <translation>Move to the object on the right</translation>
    </message>
    <message>
        <source>Vykonanie akcie nad objektom</source>
        <translation>Act on the object</translation>
    </message>
    <message>
        <source>Rozmery scény</source>
        <translation>Scene size</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Snímky za sekundu</source>
        <translation>Frames per second</translation>
    </message>
    <message>
        <source>Označené položky</source>
        <translation>Marked items</translation>
    </message>
    <message>
        <source>Nástroje zobrazenia</source>
        <translation>View tools</translation>
    </message>
    <message>
        <source>Príkazy a pohyb</source>
        <translation>Commands and movement</translation>
    </message>
    <message>
        <source>Pres&amp;uň do koša</source>
        <translation>Move to &amp;trash</translation>
    </message>
    <message>
        <source>V&amp;ráť z koša</source>
        <translation>&amp;Restore from trash</translation>
    </message>
    <message>
        <source>Kopíruj do sc&amp;hránky</source>
        <translation>Copy to clip&amp;board</translation>
    </message>
    <message>
        <source>Vys&amp;trihni do schránky</source>
        <translation>Cu&amp;t to clipboard</translation>
    </message>
    <message>
        <source>Vl&amp;ož zo schránky</source>
        <translation>&amp;Paste from clipboard</translation>
    </message>
    <message>
        <source>Do schránky na presun: </source>
        <translation>To the clipboard for a move: </translation>
    </message>
    <message>
        <source>Do schránky na kopírovanie: </source>
        <translation>To the clipboard for a copy: </translation>
    </message>
    <message>
        <source>Zbernica sedenia (D-Bus) nie je dostupná: služba org.freedesktop.FileManager1 nebeží.</source>
        <translation>The session bus (D-Bus) is not available: the org.freedesktop.FileManager1 service does not run.</translation>
    </message>
    <message>
        <source>Službu org.freedesktop.FileManager1 už poskytuje iný program; Orvanto beží bez nej.</source>
        <translation>Another program provides the org.freedesktop.FileManager1 service already; Orvanto runs without it.</translation>
    </message>
    <message>
        <source>orvanto: nedá sa pripojiť k displeju; program beží v grafickom sedení (DISPLAY alebo WAYLAND_DISPLAY)
</source>
        <translation>orvanto: cannot connect to a display; the program runs in a graphical session (DISPLAY or WAYLAND_DISPLAY)
</translation>
    </message>
    <message>
        <source>neexistuje</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>nie je adresár</source>
        <translation>is not a directory</translation>
    </message>
    <message>
        <source>Žiadosť iného programu ukázať „%1“ odmietnutá: %2.</source>
        <translation>Another program&apos;s request to show “%1” refused: it %2.</translation>
    </message>
    <message>
        <source>Pre typ „%1“ (%2) nie je nainštalovaný žiadny program.</source>
        <translation>No program is installed for the type “%1” (%2).</translation>
    </message>
    <message>
        <source>Program, ktorým sa súbor otvára, chýba: %1</source>
        <translation>The program that opens the file is missing: %1</translation>
    </message>
    <message>
        <source>Program sa nepodarilo spustiť: %1</source>
        <translation>The program could not be started: %1</translation>
    </message>
    <message>
        <source>„%1“ je spustiteľný súbor. Chcete ho spustiť, alebo otvoriť?</source>
        <translation>“%1” is an executable file. Do you want to run it or open it?</translation>
    </message>
    <message>
        <source>„%1“ je spúšťač aplikácie. Chcete ho spustiť, alebo otvoriť?</source>
        <translation>“%1” is an application launcher. Do you want to run it or open it?</translation>
    </message>
    <message>
        <source>Aplikácia: %1
Príkaz: %2</source>
        <translation>Application: %1
Command: %2</translation>
    </message>
    <message>
        <source>Spustiť súbor?</source>
        <translation>Run the file?</translation>
    </message>
    <message>
        <source>&amp;Spustiť</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>&amp;Otvoriť</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Zrušiť</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Spustený súbor: </source>
        <translation>Started file: </translation>
    </message>
    <message>
        <source>Nepodarilo sa spustiť súbor: </source>
        <translation>Could not start the file: </translation>
    </message>
    <message>
        <source>Súbor sa neotvoril</source>
        <translation>The file did not open</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo otvoriť.</source>
        <translation>The file “%1” could not be opened.</translation>
    </message>
    <message>
        <source>&amp;Vybrať program…</source>
        <translation>&amp;Choose a program…</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Súbor %1 sa nedá prečítať; nič sa doň nezapísalo.</source>
        <translation>The file %1 cannot be read; nothing was written to it.</translation>
    </message>
    <message>
        <source>Otvoriť pomocou</source>
        <translation>Open with</translation>
    </message>
    <message>
        <source>Program sa nepodarilo nastaviť ako predvolený.</source>
        <translation>The program could not be made the default.</translation>
    </message>
    <message>
        <source>Otvoriť „%1“ (%2) programom:</source>
        <translation>Open “%1” (%2) with:</translation>
    </message>
    <message>
        <source>Pre tento typ nie je nainštalovaný žiadny program.</source>
        <translation>No program is installed for this type.</translation>
    </message>
    <message>
        <source>Vlastný príkaz:</source>
        <translation>A command of your own:</translation>
    </message>
    <message>
        <source>napríklad: gimp %f</source>
        <translation>for example: gimp %f</translation>
    </message>
    <message>
        <source>Vždy otvárať týmto programom</source>
        <translation>Always open with this program</translation>
    </message>
    <message>
        <source>Otvoriť &amp;pomocou…</source>
        <translation>Open &amp;with…</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Vlastnosti</source>
        <translation>&amp;Properties</translation>
    </message>
    <message>
        <source>&amp;Náhľady a typy</source>
        <translation>&amp;Previews and types</translation>
    </message>
    <message>
        <source>Náhľady a typy súborov</source>
        <translation>Previews and types of files</translation>
    </message>
    <message>
        <source>Použitie: orvanto [VOĽBA] [ADRESÁR | SÚBOR | file://URL | ADRESA]
Ukazuje adresáre ako 3D scénu. Zadaný adresár otvorí v prvom pohľade,
zadaný súbor ukáže v jeho adresári; bez nich začne výberom disku.
ADRESA sieťového miesta (sftp://, smb://, dav://, davs://, ftp://) sa pripojí
cez GIO a otvorí v prvom pohľade.

  -h, --help      vypíše túto pomoc a skončí
      --previews  začne so zapnutými náhľadmi a typmi súborov (Alt+I)
      --version   vypíše verziu a skončí
  --              ďalší argument nie je voľba, ani keď začína „-“
</source>
        <translation>Usage: orvanto [OPTION] [DIRECTORY | FILE | file://URL | ADDRESS]
Shows directories as a 3D scene. Opens the given directory in the first view,
shows a given file in its directory; without either it starts with the drive selection.
The ADDRESS of a network place (sftp://, smb://, dav://, davs://, ftp://) is mounted
through GIO and opened in the first view.

  -h, --help      prints this help and exits
      --previews  starts with the previews and types of files on (Alt+I)
      --version   prints the version and exits
  --              the next argument is no option, even when it starts with &quot;-&quot;
</translation>
    </message>
    <message>
        <source>Pripojiť k &amp;serveru…</source>
        <translation>Connect to &amp;server…</translation>
    </message>
    <message>
        <source>Odpo&amp;jiť</source>
        <translation>&amp;Unmount</translation>
    </message>
    <message>
        <source>Prihlásenie</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Používateľ:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Doména:</source>
        <translation>Domain:</translation>
    </message>
    <message>
        <source>Heslo:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Prihlásiť sa anonymne</source>
        <translation>Log in anonymously</translation>
    </message>
    <message>
        <source>Zapamätať si heslo</source>
        <translation>Remember the password</translation>
    </message>
    <message>
        <source>Otázka servera</source>
        <translation>The server asks</translation>
    </message>
    <message>
        <source>server neodpovedá</source>
        <translation>the server does not answer</translation>
    </message>
    <message>
        <source>GVfs nesprístupňuje sieťové miesta ako adresáre (gvfsd-fuse nebeží)</source>
        <translation>GVfs does not offer network places as directories (gvfsd-fuse is not running)</translation>
    </message>
    <message>
        <source>Pripája sa: </source>
        <translation>Connecting: </translation>
    </message>
    <message>
        <source>Pripojenie zrušené: </source>
        <translation>Connection cancelled: </translation>
    </message>
    <message>
        <source>Pripojenie zlyhalo: </source>
        <translation>Connection failed: </translation>
    </message>
    <message>
        <source>Sieťové miesto</source>
        <translation>Network place</translation>
    </message>
    <message>
        <source>Adresu %1 sa nepodarilo otvoriť: %2</source>
        <translation>The address %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Pripojiť k serveru</source>
        <translation>Connect to server</translation>
    </message>
    <message>
        <source>Adresa (sftp://, smb://, dav://, davs://, ftp://):</source>
        <translation>Address (sftp://, smb://, dav://, davs://, ftp://):</translation>
    </message>
    <message>
        <source>%1 nie je adresa sieťového miesta (sftp://, smb://, dav://, davs://, ftp://).</source>
        <translation>%1 is no address of a network place (sftp://, smb://, dav://, davs://, ftp://).</translation>
    </message>
    <message>
        <source>Odpojiť</source>
        <translation>Unmount</translation>
    </message>
    <message>
        <source>Jednotka %1 nie je sieťové miesto ani vymeniteľná jednotka.</source>
        <translation>The drive %1 is neither a network place nor a removable drive.</translation>
    </message>
    <message>
        <source>Odpojené: </source>
        <translation>Unmounted: </translation>
    </message>
    <message>
        <source>Jednotku %1 sa nepodarilo odpojiť: %2</source>
        <translation>The drive %1 could not be unmounted: %2</translation>
    </message>
    <message>
        <source>Chyba koša</source>
        <translation>Trash error</translation>
    </message>
    <message>
        <source>Sieťové miesto %1 nemá kôš: objekty sa z neho dajú len natrvalo zmazať (F8).</source>
        <translation>The network place %1 has no trash: its objects can only be deleted for good (F8).</translation>
    </message>
    <message>
        <source>Zmazať natrvalo (F8)</source>
        <translation>Delete for good (F8)</translation>
    </message>
</context>
<context>
    <name>FileOpsText</name>
    <message>
        <source>Nepodarilo sa zmeniť atribúty : </source>
        <translation>Could not change the attributes : </translation>
    </message>
    <message>
        <source>Akcia bola prerušená.</source>
        <translation>The action was cancelled.</translation>
    </message>
    <message>
        <source>Zaciatok kopirovania.</source>
        <translation>Start of copying.</translation>
    </message>
    <message>
        <source>Zaciatok premenovania/presuvania.</source>
        <translation>Start of renaming/moving.</translation>
    </message>
    <message>
        <source>Vyberte cieľ pre kopírovanie objektov </source>
        <translation>Choose the target for copying the objects </translation>
    </message>
    <message>
        <source>Vyberte cieľ pre presuvanie/premenovanie objektov </source>
        <translation>Choose the target for moving/renaming the objects </translation>
    </message>
    <message>
        <source>Kopírovanie objektov</source>
        <translation>Copy objects</translation>
    </message>
    <message>
        <source>Presuvanie/premenovanie objektov</source>
        <translation>Moving/renaming objects</translation>
    </message>
    <message>
        <source>Koniec kopirovania.</source>
        <translation>End of copying.</translation>
    </message>
    <message>
        <source>Koniec presuvania/premenovania.</source>
        <translation>End of moving/renaming.</translation>
    </message>
    <message>
        <source>Chyba vytvorenia</source>
        <translation>Creation error</translation>
    </message>
    <message>
        <source>Zadajte meno adresára pre vytvorenie</source>
        <translation>Enter the name of the directory to create</translation>
    </message>
    <message>
        <source>Vytvorenie adresára</source>
        <translation>Make directory</translation>
    </message>
    <message>
        <source>Adresár </source>
        <translation>The directory </translation>
    </message>
    <message>
        <source> už existuje.</source>
        <translation> already exists.</translation>
    </message>
    <message>
        <source>Nebolo možné vytvoriť adresár </source>
        <translation>Could not create the directory </translation>
    </message>
    <message>
        <source>Naozaj chcete zmazať zvolené súbory???</source>
        <translation>Do you really want to delete the chosen files?</translation>
    </message>
    <message>
        <source>Potvrdenie akcie</source>
        <translation>Confirm action</translation>
    </message>
    <message>
        <source>Zaciatok akcie vymazanie.</source>
        <translation>Start of deleting.</translation>
    </message>
    <message>
        <source>Chyba zmazania</source>
        <translation>Delete error</translation>
    </message>
    <message>
        <source>Zmazany bude : FILE - </source>
        <translation>To be deleted : FILE - </translation>
    </message>
    <message>
        <source>Nepodarilo sa zmazať : FILE - </source>
        <translation>Could not delete : FILE - </translation>
    </message>
    <message>
        <source> Zmazany bude : FILE - </source>
        <translation> To be deleted : FILE - </translation>
    </message>
    <message>
        <source>Zmazany bude : DIR - </source>
        <translation>To be deleted : DIR - </translation>
    </message>
    <message>
        <source>Nebolo možné zmazať adresár </source>
        <translation>Could not delete the directory </translation>
    </message>
    <message>
        <source>Nebolo možné zmazať súbor </source>
        <translation>Could not delete the file </translation>
    </message>
    <message>
        <source>Zmena atribútov</source>
        <translation>Change attributes</translation>
    </message>
    <message>
        <source>Nastavujú sa atribúty pre zvolené súbory</source>
        <translation>Setting the attributes of the chosen files</translation>
    </message>
    <message>
        <source>&amp;Archive</source>
        <translation>&amp;Archive</translation>
    </message>
    <message>
        <source>&amp;Read Only</source>
        <translation>&amp;Read Only</translation>
    </message>
    <message>
        <source>&amp;Hidden</source>
        <translation>&amp;Hidden</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Zrušiť</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Dialóg</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Text dialógu</source>
        <translation>Dialog text</translation>
    </message>
    <message>
        <source>Priebeh akcie</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Súbory: %1 z %2</source>
        <translation>Files: %1 of %2</translation>
    </message>
    <message>
        <source>Bajty: %1 z %2</source>
        <translation>Bytes: %1 of %2</translation>
    </message>
    <message>
        <source> do </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Kopírovanie z </source>
        <translation>Copying from </translation>
    </message>
    <message>
        <source>Presúvanie z </source>
        <translation>Moving from </translation>
    </message>
    <message>
        <source>Nepodarilo sa kopírovať </source>
        <translation>Could not copy </translation>
    </message>
    <message>
        <source>Nepodarilo sa presunúť </source>
        <translation>Could not move </translation>
    </message>
    <message>
        <source>Koncový adresár existuje - nie je možné vytvoriť</source>
        <translation>The target directory exists - cannot create it</translation>
    </message>
    <message>
        <source>Bude vytvorený adresár - </source>
        <translation>Directory to be created - </translation>
    </message>
    <message>
        <source>Nepodarilo sa vytvoriť adresár - </source>
        <translation>Could not create the directory - </translation>
    </message>
    <message>
        <source>Adresár nie je možné kopírovať do seba samého: </source>
        <translation>A directory cannot be copied into itself: </translation>
    </message>
    <message>
        <source>Adresár nie je možné presunúť do seba samého: </source>
        <translation>A directory cannot be moved into itself: </translation>
    </message>
    <message>
        <source>Chyba kopírovania</source>
        <translation>Copy error</translation>
    </message>
    <message>
        <source>Chyba presúvania</source>
        <translation>Move error</translation>
    </message>
    <message>
        <source>Nepodarilo sa preniesť atribúty z </source>
        <translation>Could not carry the attributes over from </translation>
    </message>
    <message>
        <source>Nad objektom sa akcia nevykoná: </source>
        <translation>No action on the object: </translation>
    </message>
    <message>
        <source>&amp;Áno</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nie</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Vloženie objektov</source>
        <translation>Paste objects</translation>
    </message>
    <message>
        <source>Vložiť sa dajú len súbory tohto počítača (adresy file:). Nevložené: </source>
        <translation>Only files of this computer (file: addresses) can be pasted. Not pasted: </translation>
    </message>
    <message>
        <source>Nevložené, nie sú súbormi tohto počítača: </source>
        <translation>Not pasted, no files of this computer: </translation>
    </message>
    <message>
        <source>Schránka neobsahuje žiadne súbory.</source>
        <translation>The clipboard holds no files.</translation>
    </message>
    <message>
        <source>Objekty sa dajú vložiť len do adresára.</source>
        <translation>Objects can be pasted into a directory only.</translation>
    </message>
    <message>
        <source>Chyba koša</source>
        <translation>Trash error</translation>
    </message>
    <message>
        <source>na jeho mieste je už iný objekt</source>
        <translation>another object stands in its place</translation>
    </message>
    <message>
        <source>v koši už nie je</source>
        <translation>it is no longer in the trash</translation>
    </message>
    <message>
        <source>jeho pôvodné miesto nie je prístupné</source>
        <translation>its original place cannot be reached</translation>
    </message>
    <message>
        <source>Začiatok presunu do koša.</source>
        <translation>Start of moving to the trash.</translation>
    </message>
    <message>
        <source>Do koša bude presunutý : </source>
        <translation>To be moved to the trash : </translation>
    </message>
    <message>
        <source>Nebolo možné presunúť do koša </source>
        <translation>Could not move to the trash </translation>
    </message>
    <message>
        <source> - objekt zostáva na svojom mieste.</source>
        <translation> - the object stays where it is.</translation>
    </message>
    <message>
        <source>Nepodarilo sa presunúť do koša : </source>
        <translation>Could not move to the trash : </translation>
    </message>
    <message>
        <source>Koniec presunu do koša.</source>
        <translation>End of moving to the trash.</translation>
    </message>
    <message>
        <source>Nie je čo vrátiť z koša.</source>
        <translation>Nothing to restore from the trash.</translation>
    </message>
    <message>
        <source>Začiatok vrátenia z koša.</source>
        <translation>Start of restoring from the trash.</translation>
    </message>
    <message>
        <source>Z koša bude vrátený : </source>
        <translation>To be restored from the trash : </translation>
    </message>
    <message>
        <source>Nebolo možné vrátiť z koša </source>
        <translation>Could not restore from the trash </translation>
    </message>
    <message>
        <source>Nepodarilo sa vrátiť z koša : </source>
        <translation>Could not restore from the trash : </translation>
    </message>
    <message>
        <source>Koniec vrátenia z koša.</source>
        <translation>End of restoring from the trash.</translation>
    </message>
    <message>
        <source>zdroj sa počas kopírovania zmenil</source>
        <translation>the source changed while it was copied</translation>
    </message>
    <message>
        <source>jeho adresár bol medzitým nahradený iným objektom</source>
        <translation>its directory was replaced by another object meanwhile</translation>
    </message>
    <message>
        <source>Nepodarilo sa vložiť %1 z %2 objektov.</source>
        <translation>%1 of %2 objects could not be pasted.</translation>
    </message>
    <message>
        <source>Bude doplnený adresár - </source>
        <translation>Adding to the directory - </translation>
    </message>
    <message>
        <source>Vynechané, v cieli už existuje: </source>
        <translation>Left out, it exists in the target already: </translation>
    </message>
    <message>
        <source>V cieli už je adresár s týmto menom. Zlúčiť ich?</source>
        <translation>The target holds a directory of this name already. Merge them?</translation>
    </message>
    <message>
        <source>V cieli už je objekt s týmto menom.</source>
        <translation>The target holds an object of this name already.</translation>
    </message>
    <message>
        <source>Objekt už existuje</source>
        <translation>The object exists</translation>
    </message>
    <message>
        <source>&amp;Zlúčiť</source>
        <translation>&amp;Merge</translation>
    </message>
    <message>
        <source>&amp;Preskočiť</source>
        <translation>&amp;Skip</translation>
    </message>
    <message>
        <source>Ponechať &amp;oba</source>
        <translation>Keep &amp;both</translation>
    </message>
    <message>
        <source>&amp;Nahradiť</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Rovnako pre &amp;všetky ďalšie</source>
        <translation>The same for &amp;all further ones</translation>
    </message>
    <message>
        <source> … a %1 ďalších</source>
        <translation> … and %1 more</translation>
    </message>
    <message>
        <source>Súbor systému bez udanej veľkosti, skopírovaných len prvých %1 MiB: </source>
        <translation>A system file without a stated size, only its first %1 MiB copied: </translation>
    </message>
    <message>
        <source>neznámy</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>%1 (%2 bajtov)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Vlastnosti</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Meno:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>%1 objektov</source>
        <translation>%1 objects</translation>
    </message>
    <message>
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Umiestnenie:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Veľkosť:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Za&amp;staviť</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Odkaz na:</source>
        <translation>Link to:</translation>
    </message>
    <message>
        <source>Chyba:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Vlastník:</source>
        <translation>Owner:</translation>
    </message>
    <message>
        <source>Skupina:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Zmenený obsah:</source>
        <translation>Modified:</translation>
    </message>
    <message>
        <source>Posledný prístup:</source>
        <translation>Accessed:</translation>
    </message>
    <message>
        <source>Zmenené vlastnosti:</source>
        <translation>Changed:</translation>
    </message>
    <message>
        <source>Vytvorený:</source>
        <translation>Created:</translation>
    </message>
    <message>
        <source>Súborový systém:</source>
        <translation>File system:</translation>
    </message>
    <message>
        <source>%1, voľných %2 z %3</source>
        <translation>%1, %2 free of %3</translation>
    </message>
    <message>
        <source>&amp;Zavrieť</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>čítanie</source>
        <translation>read</translation>
    </message>
    <message>
        <source>zápis</source>
        <translation>write</translation>
    </message>
    <message>
        <source>spúšťanie</source>
        <translation>execute</translation>
    </message>
    <message>
        <source>Vlastník</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>Skupina</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Ostatní</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Práva:</source>
        <translation>Permissions:</translation>
    </message>
    <message>
        <source>Aj pre všetko v adresári</source>
        <translation>Also for everything in the directory</translation>
    </message>
    <message>
        <source>Nastaviť &amp;práva</source>
        <translation>Set &amp;permissions</translation>
    </message>
    <message>
        <source>Súborový systém %1 neuchováva práva súborov.</source>
        <translation>The file system %1 keeps no file permissions.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Práva sú nastavené.</source>
        <translation>The permissions are set.</translation>
    </message>
    <message>
        <source>Práva sa nepodarilo nastaviť:</source>
        <translation>The permissions could not be set:</translation>
    </message>
    <message>
        <source>%1 súborov, %2 adresárov</source>
        <translation>%1 files, %2 directories</translation>
    </message>
    <message>
        <source>%1 sa nedalo prečítať</source>
        <translation>%1 could not be read</translation>
    </message>
    <message>
        <source>(počítanie zastavené)</source>
        <translation>(counting stopped)</translation>
    </message>
    <message>
        <source>(počíta sa…)</source>
        <translation>(counting…)</translation>
    </message>
    <message>
        <source>Objekty: %1 z %2</source>
        <translation>Objects: %1 of %2</translation>
    </message>
</context>
<context>
    <name>ModelText</name>
    <message>
        <source>prístup odmietnutý</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>adresár neexistuje</source>
        <translation>the directory does not exist</translation>
    </message>
    <message>
        <source>nie je to adresár</source>
        <translation>not a directory</translation>
    </message>
    <message>
        <source>názov je príliš dlhý</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>príliš veľa symbolických odkazov</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>chyba čítania zariadenia</source>
        <translation>device read error</translation>
    </message>
    <message>
        <source>príliš veľa otvorených súborov</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>nedostatok pamäte</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>systémová chyba číslo %1</source>
        <translation>system error number %1</translation>
    </message>
    <message>
        <source>Adresár sa nedá čítať, </source>
        <translation>The directory cannot be read, </translation>
    </message>
    <message>
        <source>Údaje položiek adresára sa nedajú čítať, </source>
        <translation>The details of the directory&apos;s items cannot be read, </translation>
    </message>
    <message>
        <source>Čítanie adresára sa prerušilo, zobrazené sú len prečítané položky, </source>
        <translation>Reading the directory stopped; only the items read are shown, </translation>
    </message>
    <message>
        <source>%1 kB z %2 kB v %3 z %4 označených položiek (%5 adr, %6 súb)</source>
        <translation>%1 kB of %2 kB in %3 of %4 marked items (%5 dirs, %6 files)</translation>
    </message>
    <message>
        <source>Adresár má viac ako %1 položiek, ďalšie sa nezobrazia</source>
        <translation>The directory has more than %1 items; the others are not shown</translation>
    </message>
    <message>
        <source>Vstup do adresára: </source>
        <translation>Entering directory: </translation>
    </message>
    <message>
        <source>Hĺbka adresárov je obmedzená na %1 úrovní, adresár sa neotvorí: </source>
        <translation>Directories nest at most %1 levels deep; the directory is not opened: </translation>
    </message>
    <message>
        <source>Vstup do adresára...</source>
        <translation>Entering directory...</translation>
    </message>
    <message>
        <source>Jednotka %1 už nie je pripojená: pohľad %2 prechádza na výber disku.</source>
        <translation>The drive %1 is no longer mounted: view %2 goes to the drive selection.</translation>
    </message>
    <message>
        <source>Jednotka odpojená: </source>
        <translation>Drive gone: </translation>
    </message>
    <message>
        <source>Nová jednotka: </source>
        <translation>New drive: </translation>
    </message>
</context>
<context>
    <name>PanelText</name>
    <message>
        <source>Prehliadač</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source> Tu bude cesta...</source>
        <translation> The path goes here...</translation>
    </message>
    <message>
        <source>Výber</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Vyberte si príponu na zobrazenie</source>
        <translation>Choose an extension to mark</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> Meno</source>
        <translation> Name</translation>
    </message>
    <message>
        <source> Veľkosť</source>
        <translation> Size</translation>
    </message>
    <message>
        <source>  Dátum</source>
        <translation>  Date</translation>
    </message>
    <message>
        <source> Ext</source>
        <translation> Ext</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SceneText</name>
    <message>
        <source>Vytvorenie OpenGL kontextu okna</source>
        <translation>Creating the window&apos;s OpenGL context</translation>
    </message>
    <message>
        <source>Nemôžem vytvoriť permanentný renderovací obsah (hrc==NULL)</source>
        <translation>Cannot create a permanent rendering context (hrc==NULL)</translation>
    </message>
    <message>
        <source>Nemôžem vytvoriť obsah pre privátne GDI zariadenie (hdc==NULL)</source>
        <translation>Cannot create a context for a private GDI device (hdc==NULL)</translation>
    </message>
    <message>
        <source>Inicializácia OpenGL okna úspešná</source>
        <translation>OpenGL window initialised</translation>
    </message>
    <message>
        <source>Id textúry pre disk = </source>
        <translation>Texture id for the drive = </translation>
    </message>
    <message>
        <source>Pripájanie textúr ukončené. Pripojených textúr: %1 z %2</source>
        <translation>Loading textures finished. Textures loaded: %1 of %2</translation>
    </message>
    <message>
        <source>Nepodarilo sa otvoriť súbor : %1&gt; %2</source>
        <translation>Could not open the file : %1&gt; %2</translation>
    </message>
    <message>
        <source>Nepodarilo sa pripojiť textúru : </source>
        <translation>Could not load the texture : </translation>
    </message>
    <message>
        <source>Pripojená textúra č.%1 : %2 : %3</source>
        <translation>Loaded texture no.%1 : %2 : %3</translation>
    </message>
    <message>
        <source>3D scéna</source>
        <translation>3D scene</translation>
    </message>
    <message>
        <source>Nepodarilo sa načítať súbor písma : </source>
        <translation>Could not read the font file : </translation>
    </message>
    <message>
        <source>Načítanie písma ukončené. Načítaných súborov: %1 z %2</source>
        <translation>Loading the font finished. Files read: %1 of %2</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <source>nadradený adresár</source>
        <translation>parent directory</translation>
    </message>
    <message>
        <source>adresár</source>
        <translation>directory</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>iba na čítanie</source>
        <translation>read-only</translation>
    </message>
    <message>
        <source>archív</source>
        <translation>archive</translation>
    </message>
    <message>
        <source>skrytý</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>systémový</source>
        <translation>system</translation>
    </message>
    <message>
        <source>bez atribútov</source>
        <translation>no attributes</translation>
    </message>
    <message>
        <source>atribúty: %1</source>
        <translation>attributes: %1</translation>
    </message>
    <message>
        <source>označený</source>
        <translation>marked</translation>
    </message>
    <message>
        <source>neoznačený</source>
        <translation>not marked</translation>
    </message>
    <message>
        <source>vymeniteľný disk</source>
        <translation>removable drive</translation>
    </message>
    <message>
        <source>sieťový disk</source>
        <translation>network drive</translation>
    </message>
    <message>
        <source>CD-ROM</source>
        <translation>CD-ROM</translation>
    </message>
    <message>
        <source>RAM disk</source>
        <translation>RAM disk</translation>
    </message>
    <message>
        <source>pevný disk</source>
        <translation>fixed drive</translation>
    </message>
    <message>
        <source>menovka %1</source>
        <translation>label %1</translation>
    </message>
</context>
</TS>
