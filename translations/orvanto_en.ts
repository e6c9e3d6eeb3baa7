<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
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
        <translation>Do you really want to delete the chosen files???</translation>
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
        <translation>The details of the directory's items cannot be read, </translation>
    </message>
    <message>
        <source>Čítanie adresára sa prerušilo, zobrazené sú len prečítané položky, </source>
        <translation>Reading the directory stopped; only the items read are shown, </translation>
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
