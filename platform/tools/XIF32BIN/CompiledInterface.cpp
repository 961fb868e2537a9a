/*
 * Converts a parsed interface into the object server's InterfaceDefinition and hands it to XfbFile
 * for writing. Network variables, configuration properties and LonMark objects are copied in their
 * given order, without being checked here.
 */
#include "CompiledInterface.h"

#include "platform/objectserver/InterfaceDefinition.h"
#include "platform/objectserver/XfbFile.h"

namespace {

// The letter F ties the property to a block and N to a network variable, each by ownerIndex. With
// other letters the index is ignored and a default CpOwner is returned.
lns::CpOwner ownerOf(const lns::XifConfigProperty& cp)
{
    if (cp.ownerKind == QLatin1Char('F'))
        return {lns::CpOwnerKind::Block, cp.ownerIndex};
    if (cp.ownerKind == QLatin1Char('N'))
        return {lns::CpOwnerKind::Variable, cp.ownerIndex};
    return {};
}

lns::InterfaceDefinition definitionOf(const lns::XifInterface& xif)
{
    lns::InterfaceDefinition d;
    d.programId = xif.programId;
    for (const lns::XifNetworkVariable& nv : xif.networkVariables) {
        lns::NvDefinition n;
        n.index = nv.index;
        n.name = nv.name;
        n.typeName = nv.typeName;
        n.direction = nv.output ? lns::NvDirection::Output : lns::NvDirection::Input;
        n.value = nv.value;
        d.networkVariables.append(n);
    }
    for (const lns::XifConfigProperty& cp : xif.configProperties) {
        lns::CpDefinition c;
        c.owner = ownerOf(cp);
        c.scope = cp.scope;
        c.typeIndex = cp.typeIndex;
        c.name = cp.name;
        c.value = cp.value;
        d.configProperties.append(c);
    }
    for (const lns::XifLonMarkObject& obj : xif.lonMarkObjects)
        d.lonMarkObjects.append({obj.index, obj.name, obj.typeIndex});
    return d;
}

} // namespace

bool writeCompiledInterface(const lns::XifInterface& xif, const QString& xfbPath, const QString& sourceName,
                            QString* error)
{
    // The conversion reports no errors, so the result and the error text come from the write.
    return lns::XfbFile::write(xfbPath, definitionOf(xif), error, sourceName);
}
