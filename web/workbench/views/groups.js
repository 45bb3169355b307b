// The view of the matched groups: their table, each group in its colour,
// and the filter's choice of group refreshed with them.

addView({
  show(result) {
    showGroups(result);
  },
  language(result) {
    if (result)
      showGroups(result);
  },
});

function showGroups(result) {
  const box = byId('groups-box');
  refreshGroupChoice(result.groups);
  if (unchanged(box, [state.language, result.groups, result.groupTableHeader]))
    return;
  if (!result.groups || result.groups.length === 0) {
    box.textContent = '';
    return;
  }
  const header = result.groupTableHeader || [];
  const wrap = document.createElement('div');
  wrap.className = 'table-scroll';
  // Rounded as they always were, the engine's exact texts on hover and on copy.
  const tableElement = plainTable(t().groups, header, result.groups.map((group) => [
    { text: String(group.group), colour: groupColour(group.group) },
    { text: FORMATS.hz.format(group.spreadHz), title: group.texts.spread, exact: group.texts.spread },
    { text: FORMATS.kHz.format(group.foMeanKHz), title: group.texts.foMean, exact: group.texts.foMean },
    { text: FORMATS.ld.format(group.ldMinMH), title: group.texts.ldMin, exact: group.texts.ldMin },
    { text: FORMATS.ld.format(group.ldMaxMH), title: group.texts.ldMax, exact: group.texts.ldMax },
    { text: group.members.join(' ') },
  ]));
  tableElement.id = 'groups';
  wrap.append(tableElement);
  morphChildren(box, [wrap]);
}
