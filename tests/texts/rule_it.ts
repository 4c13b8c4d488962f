<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name></name>
    <message id="ModuleDynamicConstant.KAreYouSure">
        <source>Are You Sure?</source>
        <translation>Sei sicuro?</translation>
    </message>
    <message id="ModuleDynamicConstant.KWebErrorBADDEST">
        <source>Destination is invalid&#xd;</source>
        <translation>Destinazione non valida&#xd;</translation>
    </message>
    <message id="KTakeSameTime">
        <source>This may take some time.</source>
        <translation>Bare key, never used</translation>
    </message>
</context>
</TS>
